#pragma once

#include "ws/QTRVConnector.hpp"
#include "ws/SaveText.hpp"
#include "ws/UnsentRecord.hpp"

namespace ws {

class QTRVStatusConnector;

/// Keeps the saved progress, as opaque bytes, in a local slot and, for a signed-in player, on the platform.
class QTRVSaveConnector : public QTRVConnector {
public:
    static constexpr std::int64_t NO_RECORD = -1;

    QTRVSaveConnector(Ref<QTRVStatusConnector> status, bool standAlone);

    /// With whether the platform has stored it.
    brax::Action<bool> onSaveComplete;
    brax::Action<> onLocalSaveRetrieved;
    /// `saveData` is now the newer of the two copies; of a local one that has not reached the platform and
    /// the platform's, the further, which goes out. After a failure `onError` comes instead.
    brax::Action<> onSaveRetrieved;
    /// `merge` has chosen the platform's progress, or that of another copy of the game on this computer, or a
    /// blend, over this run's, and `saveData` is now that.
    brax::Action<> onSaveReplaced;
    /// After each write of the local slot, with whether it worked.
    brax::Action<bool> onSlotWritten;

    /// The ids of the platform's record, as it gave it, of the game and of the user.
    std::int64_t sid = NO_RECORD;
    std::string gid;
    int uid = 0;

    /// Of a record that this run had not read (the platform's, or the slot as another copy of the game left
    /// it) and the save under way, the bytes to keep: those with the further progress. Without it the save
    /// under way is kept. It only chooses; `onSaveReplaced` tells of the choice.
    std::function<platform::ByteArray(const platform::ByteArray& found, const platform::ByteArray& ours)>
        merge;

    bool hasAnySave() const { return mHasSave || mHasLocalSave; }
    /// What was last retrieved or saved; null when there is nothing.
    const platform::ByteArray* saveData() const { return mSave ? &mSave->bytes : nullptr; }

    /// Takes the user's id, and retrieves the save.
    void initialize();
    /// Without a user it has finished when it returns.
    void getSave();
    /// When this run knows of no save, reads the slot again, since another copy of the game may have saved
    /// in it. Whether there is a save now.
    bool lookAgain();
    /// Writes the slot before it returns, with the further of this progress and what the slot holds now. If
    /// that fails it is logged, and the bytes last for this run. Until the platform has them, they are marked
    /// unsent beside the slot, and the next start sends them.
    void save(const platform::ByteArray& bytes);
    /// Saves a confirmed new game, which lowers the progress on purpose. It replaces the platform's record
    /// without a merge, now or when the platform is next reached, unless that record was saved after it; the
    /// saves that follow build on it.
    void saveNewGame(const platform::ByteArray& bytes);

private:
    /// The name without the user's id, under which a slot is only ever read.
    std::string fallbackName() const;
    std::string slotName() const { return UnsentRecord::slotName(mStandAlone, gid, uid); }
    void readSlot();
    void writeSlot();
    /// When another copy of the game has saved in the slot since this run last read or wrote it, takes what
    /// it holds now, unless `merge` chooses the save under way or that is a new game; the platform's record
    /// is then looked up again.
    void keepFurtherOfSlot(bool isNewGame);
    void store(const platform::ByteArray& bytes, bool isNewGame);
    /// Whether the confirmed new game that has not reached the platform replaces the record: the one that the
    /// platform held when the new game was made, whatever its time says, and any other that was not saved
    /// after it. One whose time is not known is not taken for a later one.
    bool isReplacedByNewGame(const SaveText& found) const;

    void onGameSave(const Value& reply);
    /// The platform's record, and the save that it holds; none when the text is damaged.
    std::optional<SaveText> takeRecord(const Value& record);
    /// Of the save under way and one of the platform's that this run has not read, keeps the further. Whether
    /// that is the platform's, which then needs no upload.
    bool keepFurther(const SaveText& found);
    /// After the one under way, if there is one.
    void requestUpload();
    /// Looks for the platform's record first when this run cannot tell whether there is one, or which.
    void upload();
    void onRecordFound(const Value& reply);
    void onUploaded(const Value& reply, bool wasUpdate);
    void onUploadFailed(bool wasUpdate);
    void endUpload();
    void showFailure() override;

    Ref<QTRVStatusConnector> mStatus;
    bool mStandAlone;
    std::optional<SaveText> mSave;
    /// The platform holds a saved game of this player.
    bool mHasSave = false;
    bool mHasLocalSave = false;
    /// The platform has told whether it holds a record. Until it has, a save that made one could make a
    /// second. A create whose answer is lost may have made one, and a refused update may mean that the
    /// record is gone: after either the platform is asked again.
    bool mKnowsRecord = false;
    /// One upload runs at a time: two could make two records, or arrive in the wrong order.
    bool mIsUploading = false;
    bool mIsUploadDue = false;
    /// The upload under way has asked for the record once; it does not ask twice.
    bool mHasLookedUp = false;
    /// A confirmed new game that the platform has not taken.
    std::optional<UnsentRecord::NewGame> mNewGame;
    /// The slot's fields as this run last read or wrote them.
    std::string mSlotSeen = "\n";
    /// The save text of the platform's record as this run last read it; empty when there is none, or it was
    /// damaged.
    std::string mSeenRecord;
};

} // namespace ws
