/*
 * Keeps the player's progress in a local slot and in a record on the platform, and reconciles the
 * two. initialize reads the slot and, for a signed-in player, asks for the record; onGameSave then
 * chooses or merges. A save goes to the slot first, is marked as unsent and then uploaded, so a
 * failed upload can be made up for at a later start. One upload runs at a time: requests made
 * meanwhile set mIsUploadDue, and endUpload sends whatever mSave holds by then. While mKnowsRecord
 * is false, an upload begins by looking for the record.
 */
#include "ws/QTRVSaveConnector.hpp"

#include <fmt/format.h>

#include <cmath>

#include "brax/diagnostics/Logger.hpp"
#include "platform/io/StorageRecord.hpp"
#include "platform/runtime/Timer.hpp"
#include "ws/QTRVSaveService.hpp"
#include "ws/QTRVStatus.hpp"
#include "ws/QTRVStatusConnector.hpp"

namespace ws {

using brax::Logger;
using platform::StorageRecord;

namespace {
constexpr const char* TAG = "QTRVSaveConnector";
constexpr const char* BYTES = "bytes";
constexpr const char* TIMESTAMP = "timestamp";

/// Past it, another whole number may read as the same one.
constexpr double LARGEST_RECORD_ID = 9'007'199'254'740'991;

/// The fields of a slot, so that a change by another copy of the game shows.
std::string contentOf(const StorageRecord& slot) {
    return slot.bytes(BYTES).value_or("") + '\n' + slot.bytes(TIMESTAMP).value_or("");
}

/// The platform's answer that it holds no saved game of the player.
bool isNoRecord(const Value& reply) {
    // Matches a list that begins with false, such as [false]. An empty reply does not count as
    // this answer.
    return !reply.items().empty() && reply.items().front() == Value(false);
}

/// The `id` of a reply, whole, as the platform gave it; none unless it is a positive whole number.
std::optional<std::int64_t> recordIdIn(const Value& reply) {
    const std::optional<double> id = QTRVConnector::numberIn(reply.get("id"));
    // The range is tested in the positive and then negated, so that a NaN fails too. 42 or "42"
    // passes; 0, -1 and 1.5 give none.
    if (!id || !(*id >= 1 && *id <= LARGEST_RECORD_ID) || *id != std::trunc(*id)) return std::nullopt;
    return static_cast<std::int64_t>(*id);
}
} // namespace

QTRVSaveConnector::QTRVSaveConnector(Ref<QTRVStatusConnector> status, bool standAlone)
    : QTRVConnector(make<QTRVSaveService>(status->config.endpoint), status->config.tracing),
      gid(status->config.gameId),
      mStatus(std::move(status)),
      mStandAlone(standAlone) {}

void QTRVSaveConnector::initialize() {
    StorageRecord::removeLeftovers();
    if (!mStatus->user.isNull()) {
        uid = mStatus->userId();
        Logger::info(fmt::format("Connected as {}({})", mStatus->user.get("name").toString(), uid), TAG);
    }
    getSave();
}

std::string QTRVSaveConnector::fallbackName() const {
    const std::string name = slotName();
    // Cuts the last part off: "a.b.7" becomes "a.b". A name without a dot stays whole, as npos
    // takes in all of it.
    return name.substr(0, name.rfind('.'));
}

void QTRVSaveConnector::readSlot() {
    StorageRecord slot(slotName());
    // Taken before the fallback may replace `slot`, because keepFurtherOfSlot compares it with the
    // slot under slotName.
    mSlotSeen = contentOf(slot);
    if (!slot.bytes(BYTES)) slot = StorageRecord(fallbackName());
    if (!slot.bytes(BYTES)) return;
    mSave = {platform::ByteArray(*slot.bytes(BYTES))};
    // A stored time of 0 counts as unknown, like a missing one.
    if (slot.number(TIMESTAMP).value_or(0) != 0) mSave->time = slot.number(TIMESTAMP);
    mHasLocalSave = true;
}

void QTRVSaveConnector::writeSlot() {
    try {
        StorageRecord slot(slotName());
        slot.setBytes(BYTES, mSave->bytes.str());
        // A platform's record need not have a time; then none is known.
        if (mSave->time)
            slot.setNumber(TIMESTAMP, *mSave->time);
        else
            slot.erase(TIMESTAMP);
        slot.flush();
        // Remembered after the write, so that our own change is not taken for another copy's.
        mSlotSeen = contentOf(slot);
    } catch (const Error& error) {
        Logger::error(error, TAG);
        onSlotWritten.trigger(false);
        return;
    }
    onSlotWritten.trigger(true);
}

void QTRVSaveConnector::keepFurtherOfSlot(bool isNewGame) {
    std::optional<std::string> found;
    try {
        const StorageRecord slot(slotName());
        if (contentOf(slot) == mSlotSeen) return;
        found = slot.bytes(BYTES);
    } catch (const Error&) {
        // Then the write fails too, and says why.
        return;
    }
    // Another copy of the game has saved, and may have made or changed the platform's record too.
    mKnowsRecord = false;
    // A new game is not merged with the old progress, but its upload still looks for the record,
    // since mKnowsRecord is false by now.
    if (isNewGame || !found || !merge) return;
    const platform::ByteArray kept = merge(platform::ByteArray(*found), mSave->bytes);
    if (kept.str() == mSave->bytes.str()) return;
    mSave->bytes = kept;
    onSaveReplaced.trigger();
}

bool QTRVSaveConnector::lookAgain() {
    if (!hasAnySave()) readSlot();
    return hasAnySave();
}

void QTRVSaveConnector::getSave() {
    readSlot();
    onLocalSaveRetrieved.trigger();
    if (uid == 0) {
        onSaveRetrieved.trigger();
        return;
    }
    // A new game from an earlier run may still be unconfirmed. It must be known before the reply
    // comes, as keepFurther asks for it.
    mNewGame = UnsentRecord(slotName()).newGame();

    mStatus->setStatus(QTRVStatus::RETRIEVING_SAVE);
    const ReplyCallback onReply(this, &QTRVSaveConnector::onGameSave);
    if (sid == NO_RECORD)
        call(QTRVSaveService::FIND, {uid, gid, mStatus->token}, onReply);
    else
        call(QTRVSaveService::READ, {sid, mStatus->token}, onReply);
}

void QTRVSaveConnector::onGameSave(const Value& reply) {
    mStatus->clearStatus();
    std::optional<SaveText> stored;
    try {
        if (isNoRecord(reply)) {
            mHasSave = false;
            mSeenRecord.clear();
        } else if (!(stored = takeRecord(reply))) {
            // Thrown only to reach the handler below: the record exists, but its text could not be
            // parsed.
            throw Error("The save text is damaged.");
        }
    } catch (const Error& error) {
        return fail(error);
    }
    mKnowsRecord = true;

    // A save that the platform has not confirmed goes out now, unless the platform holds further progress.
    const UnsentRecord unsent(slotName());
    // Local time 200 against 150 is newer. If either time is unknown, only the unsent mark can
    // call for an upload.
    const bool isLocalNewer =
        mHasLocalSave && stored && mSave->time && stored->time && *mSave->time > *stored->time;
    const bool isUnsent = mHasLocalSave && (isLocalNewer || unsent.progress());
    // With nothing unsent, the platform's save replaces the local one. Otherwise the two are
    // merged, and an upload follows unless the merge equals the platform's save.
    if (stored && !isUnsent)
        mSave = std::move(stored);
    else if (isUnsent && (!stored || !keepFurther(*stored)))
        requestUpload();
    onSaveRetrieved.trigger();
}

std::optional<SaveText> QTRVSaveConnector::takeRecord(const Value& record) {
    const std::optional<std::int64_t> id = recordIdIn(record);
    const Value text = record.get("save_data");
    if (!id || !text.isString()) throw Error("The reply is no saved game.");
    // Noted before the text is parsed: a damaged text gives none, yet the next upload can still
    // update this record.
    sid = *id;
    mHasSave = true;
    mSeenRecord.clear();
    try {
        SaveText save = SaveText::parse(text.toString());
        mSeenRecord = save.toString();
        return save;
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Say a new game of time 200 replaced text A. Finding A, or another text of time 150 or of no
// time, lets the new game win; another text of time 250 is later progress and does not yield.
bool QTRVSaveConnector::isReplacedByNewGame(const SaveText& found) const {
    return mNewGame &&
           (found.toString() == mNewGame->replaces || !(found.time && *found.time > mNewGame->time));
}

// Merges the platform's save with ours and returns true only if the result is the platform's, so
// that nothing need be sent. A result equal to ours changes nothing; a mixture of both becomes the
// current save, with the present time.
bool QTRVSaveConnector::keepFurther(const SaveText& found) {
    if (!merge || isReplacedByNewGame(found)) return false;
    const platform::ByteArray kept = merge(found.bytes, mSave->bytes);
    if (kept.str() == found.bytes.str()) {
        mSave = found;
        // While a newer save waits for its upload, the unsent mark has to stay.
        if (!mIsUploadDue) {
            mNewGame.reset();
            UnsentRecord(slotName()).setProgress(std::nullopt);
        }
    } else if (kept.str() != mSave->bytes.str()) {
        mSave = {kept, platform::getEpochTime()};
    } else {
        return false;
    }
    writeSlot();
    onSaveReplaced.trigger();
    return kept.str() == found.bytes.str();
}

void QTRVSaveConnector::save(const platform::ByteArray& bytes) {
    store(bytes, false);
}

void QTRVSaveConnector::saveNewGame(const platform::ByteArray& bytes) {
    store(bytes, true);
}

void QTRVSaveConnector::store(const platform::ByteArray& bytes, bool isNewGame) {
    mSave = {bytes, platform::getEpochTime()};
    // Another copy of the game on this computer may have saved since. Only a confirmed new game goes back.
    keepFurtherOfSlot(isNewGame);
    mHasLocalSave = true;
    // The slot is written before the platform is asked, so the progress is kept locally even if
    // the upload fails. Without a user the work ends here, and onSaveComplete reports false.
    writeSlot();

    if (uid == 0) {
        onSaveComplete.trigger(false);
        return;
    }
    // mSeenRecord is the platform's text as last seen, by which isReplacedByNewGame later
    // recognises the old game.
    if (isNewGame) mNewGame = {*mSave->time, mSeenRecord};
    UnsentRecord(slotName()).setProgress(mSave->time, mNewGame);
    requestUpload();
}

void QTRVSaveConnector::requestUpload() {
    // Three saves during one upload lead to a single further upload, with the latest progress.
    if (mIsUploading)
        mIsUploadDue = true;
    else
        upload();
}

void QTRVSaveConnector::upload() {
    mIsUploading = true;
    if (!mKnowsRecord) {
        // Allows one look-up per upload. Without it, an update answered without an id would send
        // upload and onUploaded round in a circle.
        mHasLookedUp = true;
        call(QTRVSaveService::FIND, {uid, gid, mStatus->token}, {this, &QTRVSaveConnector::onRecordFound},
             {this, &QTRVSaveConnector::endUpload});
        return;
    }
    std::vector<Value> args{gid, uid, mStatus->config.saveFormat, mSave->toString(), mStatus->token};
    const bool isUpdate = mHasSave && sid != NO_RECORD;
    // An update takes the arguments of a creation with the record's id in front.
    if (isUpdate) args.insert(args.begin(), sid);
    call(isUpdate ? QTRVSaveService::UPDATE : QTRVSaveService::CREATE, std::move(args),
         {this, [this, isUpdate](const Value& reply) { onUploaded(reply, isUpdate); }},
         {this, [this, isUpdate] { onUploadFailed(isUpdate); }});
}

void QTRVSaveConnector::onRecordFound(const Value& reply) {
    std::optional<SaveText> found;
    try {
        if (isNoRecord(reply)) {
            mHasSave = false;
            sid = NO_RECORD;
            mSeenRecord.clear();
        } else {
            found = takeRecord(reply);
        }
    } catch (const Error& error) {
        endUpload();
        return fail(error);
    }
    mKnowsRecord = true;
    // mIsUploading is still set here, so the upload goes on directly; requestUpload would only
    // mark it as due.
    if (!found || !keepFurther(*found)) return upload();
    endUpload();
    onSaveComplete.trigger(true);
}

void QTRVSaveConnector::onUploaded(const Value& reply, bool wasUpdate) {
    const std::optional<std::int64_t> id = recordIdIn(reply);
    if (id) {
        sid = *id;
        mHasSave = true;
        // With a newer save waiting, this reply confirms only the older one, so the unsent mark
        // stays until the next upload.
        if (!mIsUploadDue) {
            mNewGame.reset();
            UnsentRecord(slotName()).setProgress(std::nullopt);
        }
    } else if (wasUpdate && !mHasLookedUp) {
        // The record may be gone. Whichever the platform has now, or a new one, gets the progress.
        mKnowsRecord = false;
        return upload();
    } else if (!wasUpdate) {
        // The platform may have made a record whose id it did not give.
        mKnowsRecord = false;
    }
    endUpload();
    onSaveComplete.trigger(id.has_value());
}

void QTRVSaveConnector::onUploadFailed(bool wasUpdate) {
    // The platform may have made the record all the same.
    if (!wasUpdate) mKnowsRecord = false;
    endUpload();
}

void QTRVSaveConnector::endUpload() {
    mIsUploading = false;
    mHasLookedUp = false;
    // The exchange clears the request before the new upload starts, so each request is served
    // once, after a failure as well.
    if (std::exchange(mIsUploadDue, false)) upload();
}

void QTRVSaveConnector::showFailure() {
    mStatus->clearStatus();
}

} // namespace ws
