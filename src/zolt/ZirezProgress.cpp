/*
 * Keeps the player's progress as one number, the highest completed position, and carries it
 * between the level flags and the save connector. The game starts from onSaveKnown, whether the
 * save was retrieved or an error came instead. A completed level then goes through save and
 * writeSave to the connector. The result of a write comes back to onSlotWritten, which shows or
 * closes the notice.
 */
#include "brax/content/ContentManager.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/runtime/Runtime.hpp"
#include "ws/Dezi.hpp"
#include "ws/QTRVSaveConnector.hpp"
#include "ws/QTRVTrackingConnector.hpp"
#include "zolt/Main.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/SaveNoticeCtrl.hpp"

namespace zolt {

using platform::ByteArray;

namespace {

constexpr const char* HIGHEST_LEVEL = "maxCompletedZeroBasedIndLevel";

// Gives nothing for bytes that fail to decode, for the null that a new game writes and for a
// negative number, so callers need one fallback only.
std::optional<int> savedLevelIn(ByteArray bytes) {
    try {
        bytes.setPosition(0);
        const Value level = bytes.readObject().get(HIGHEST_LEVEL);
        if (level.isNumber() && level.toInt() >= 0) return level.toInt();
    } catch (const Error&) {
        // A damaged save must not keep the player from the game.
    }
    return std::nullopt;
}

} // namespace

void Zirez::connectToPlatform() {
    const auto& status = mMain.dezi()->statusConnector();
    mSaveConnector = make<ws::QTRVSaveConnector>(status, mMain.standAlone());
    mSaveConnector->onSaveRetrieved.addDelegate(this, &Zirez::onSaveKnown);
    mSaveConnector->onError.addDelegate(this, &Zirez::onSaveKnown);
    // The found save wins only with a strictly higher level: 4 found against our 2 keeps the found
    // one, while a tie keeps ours. As NO_LEVEL is -1, a completed position 0 still beats no
    // progress.
    mSaveConnector->merge = [](const ByteArray& found, const ByteArray& ours) {
        return savedLevelIn(found).value_or(NO_LEVEL) > savedLevelIn(ours).value_or(NO_LEVEL) ? found : ours;
    };
    // Progress made elsewhere counts as this run's own from now on.
    mSaveConnector->onSaveReplaced.addDelegate(this, [this] { load(*mSaveConnector->saveData()); });
    mSaveConnector->onSlotWritten.addDelegate(this, &Zirez::onSlotWritten);
    // Comes after the delegates are in place, so that nothing it reports is missed.
    mSaveConnector->initialize();

    mTrackingConnector = make<ws::QTRVTrackingConnector>(status);
    mTracker.init(mTrackingConnector);
    mTrackingConnector->initialize();
}

// Dropping both delegates first keeps a later retrieval or error from starting the game again.
void Zirez::onSaveKnown() {
    mSaveConnector->onSaveRetrieved.removeDelegate(this);
    mSaveConnector->onError.removeDelegate(this);
    startGame();
}

// The position moves on last, because the tracker reads it too: at levelInd 2 the task name ends
// in 3, the save gets 2, and only then does levelInd become 3.
void Zirez::updateCompleteLevel() {
    markCompletedUpTo(levelInd);
    mTracker.completeLevel();
    save(levelInd);
    ++levelInd;
}

void Zirez::save(int index) {
    if (!mSaveConnector) return;
    mSavedLevel = index == NO_LEVEL ? NO_LEVEL : std::max(index, mSavedLevel);
    writeSave(false);
}

void Zirez::resetSave(bool isConfirmed) {
    if (!mSaveConnector) return;
    mSavedLevel = NO_LEVEL;
    writeSave(isConfirmed);
}

void Zirez::writeSave(bool isConfirmedNewGame) {
    ByteArray bytes;
    bytes.writeObject(
        Value::object({{HIGHEST_LEVEL, mSavedLevel == NO_LEVEL ? Value(nullptr) : Value(mSavedLevel)}}));
    if (isConfirmedNewGame)
        mSaveConnector->saveNewGame(bytes);
    else
        mSaveConnector->save(bytes);
}

void Zirez::load(const ByteArray& bytes) {
    mSavedLevel = savedLevelIn(bytes).value_or(NO_LEVEL);
    markCompletedUpTo(mSavedLevel);
}

void Zirez::onSlotWritten(bool isWritten) {
    if (isWritten) {
        mIsSaveFailureTold = false;
        if (mSaveNotice) mSaveNotice->close();
        return;
    }
    // Of several failures in a row only the first gets past this line, so a notice that the player
    // has closed stays away until a write has worked.
    if (std::exchange(mIsSaveFailureTold, true)) return;
    if (mSaveNotice) removeSaveNotice();
    mSaveNotice = brax::ContentManager::getContent<SaveNoticeCtrl>("ui/Notices(SaveNotice)");
    mSaveNotice->setFolder(platform::Runtime::current().host().storageFolder().string());
    mSaveNotice->onClosed.addDelegate(this, &Zirez::removeSaveNotice);
    // Above the screens, and below the developer's overlays.
    mMain.addChildAt(mSaveNotice, mMain.getChildIndex(*mScreenManager->display()) + 1);
}

void Zirez::removeSaveNotice() {
    if (mSaveNotice) std::exchange(mSaveNotice, nullptr)->removeFromParent();
}

// Sets flags and clears none. An index of -1 marks nothing, and with 3 levels an index of 7 marks
// 0, 1 and 2.
void Zirez::markCompletedUpTo(int index) {
    for (int i = 0; i <= index && std::cmp_less(i, completedLevels.count()); ++i)
        completedLevels.replaceAt(i, true);
}

} // namespace zolt
