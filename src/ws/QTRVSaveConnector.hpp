#pragma once

#include "ws/QTRVConnector.hpp"
#include "ws/SaveText.hpp"

namespace ws {

class QTRVStatusConnector;

/// Keeps the saved progress, as opaque bytes, in a local slot and, for a signed-in player, on the platform.
class QTRVSaveConnector : public QTRVConnector {
public:
    static constexpr int NO_RECORD = -1;

    QTRVSaveConnector(Ref<QTRVStatusConnector> status, bool standAlone);

    /// With whether the platform has stored it.
    brax::Action<bool> onSaveComplete;
    brax::Action<> onLocalSaveRetrieved;
    /// `saveData` is now the newer of the two copies. After a failure `onError` comes instead.
    brax::Action<> onSaveRetrieved;

    /// The ids of the platform's record, of the game and of the user.
    int sid = NO_RECORD;
    std::string gid;
    int uid = 0;

    bool hasAnySave() const { return mHasSave || mHasLocalSave; }
    /// What was last retrieved or saved; null when there is nothing.
    const platform::ByteArray* saveData() const { return mSave ? &mSave->bytes : nullptr; }

    /// Takes the user's id, and retrieves the save.
    void initialize();
    /// Without a user it has finished when it returns.
    void getSave();
    /// Writes the slot before it returns. If that fails it is logged, and the bytes last for this run.
    void save(const platform::ByteArray& bytes);

private:
    /// The name without the user's id, under which a slot is only ever read.
    std::string fallbackName() const;
    std::string slotName() const { return fallbackName() + "." + std::to_string(uid); }
    void readSlot();
    void writeSlot() const;

    void onGameSave(const Value& reply);
    void takeRecord(const Value& record);
    /// Looks for the platform's record first when the retrieval could not tell whether there is one.
    void upload();
    void onRecordFound(const Value& reply);
    void onUploaded(const Value& reply);
    void endUpload();
    void showFailure() override;

    Ref<QTRVStatusConnector> mStatus;
    bool mStandAlone;
    std::optional<SaveText> mSave;
    /// The platform holds a saved game of this player.
    bool mHasSave = false;
    bool mHasLocalSave = false;
    /// The platform has told whether it holds a record. Until it has, a save that made one could make a
    /// second.
    bool mKnowsRecord = false;
    /// One upload runs at a time: two could make two records, or arrive in the wrong order.
    bool mIsUploading = false;
    bool mIsUploadDue = false;
};

} // namespace ws
