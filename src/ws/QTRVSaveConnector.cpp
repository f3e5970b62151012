#include "ws/QTRVSaveConnector.hpp"

#include <fmt/format.h>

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

/// The platform's answer that it holds no saved game of the player.
bool isNoRecord(const Value& reply) {
    return !reply.items().empty() && reply.items().front() == Value(false);
}
} // namespace

QTRVSaveConnector::QTRVSaveConnector(Ref<QTRVStatusConnector> status, bool standAlone)
    : QTRVConnector(make<QTRVSaveService>(status->config.endpoint), status->config.tracing),
      gid(status->config.gameId),
      mStatus(std::move(status)),
      mStandAlone(standAlone) {}

void QTRVSaveConnector::initialize() {
    if (!mStatus->user.isNull()) {
        uid = mStatus->userId();
        Logger::info(fmt::format("Connected as {}({})", mStatus->user.get("name").toString(), uid), TAG);
    }
    getSave();
}

std::string QTRVSaveConnector::fallbackName() const {
    return fmt::format("com.ostrel.{}.{}", mStandAlone ? "sa" : "kws", gid);
}

void QTRVSaveConnector::readSlot() {
    StorageRecord slot(slotName());
    if (!slot.bytes(BYTES)) slot = StorageRecord(fallbackName());
    if (!slot.bytes(BYTES)) return;
    mSave = {platform::ByteArray(*slot.bytes(BYTES))};
    if (slot.number(TIMESTAMP).value_or(0) != 0) mSave->time = slot.number(TIMESTAMP);
    mHasLocalSave = true;
}

void QTRVSaveConnector::writeSlot() const {
    try {
        StorageRecord slot(slotName());
        slot.setBytes(BYTES, mSave->bytes.str());
        slot.setNumber(TIMESTAMP, *mSave->time);
        slot.flush();
    } catch (const Error& error) {
        Logger::error(error, TAG);
    }
}

void QTRVSaveConnector::getSave() {
    readSlot();
    onLocalSaveRetrieved.trigger();
    if (uid == 0) {
        onSaveRetrieved.trigger();
        return;
    }

    mStatus->setStatus(QTRVStatus::RETRIEVING_SAVE);
    const ReplyCallback onReply(this, &QTRVSaveConnector::onGameSave);
    if (sid == NO_RECORD)
        call(QTRVSaveService::FIND, {uid, gid, mStatus->token}, onReply);
    else
        call(QTRVSaveService::READ, {sid, mStatus->token}, onReply);
}

void QTRVSaveConnector::onGameSave(const Value& reply) {
    mStatus->clearStatus();
    try {
        if (isNoRecord(reply))
            mHasSave = false;
        else
            takeRecord(reply);
    } catch (const Error& error) {
        return fail(error);
    }
    mKnowsRecord = true;
    onSaveRetrieved.trigger();
}

void QTRVSaveConnector::takeRecord(const Value& record) {
    const int id = record.get("id").toInt();
    const Value text = record.get("save_data");
    if (id <= 0 || !text.isString()) throw Error("The reply is no saved game.");
    SaveText stored = SaveText::parse(text.toString());

    sid = id;
    mHasSave = true;
    const bool isLocalNewer = mHasLocalSave && mSave->time && stored.time && *mSave->time > *stored.time;
    if (!isLocalNewer) mSave = std::move(stored);
}

void QTRVSaveConnector::save(const platform::ByteArray& bytes) {
    mSave = {bytes, platform::getEpochTime()};
    mHasLocalSave = true;
    writeSlot();

    if (uid == 0)
        onSaveComplete.trigger(false);
    else if (mIsUploading)
        mIsUploadDue = true;
    else
        upload();
}

void QTRVSaveConnector::upload() {
    mIsUploading = true;
    if (!mKnowsRecord) {
        call(QTRVSaveService::FIND, {uid, gid, mStatus->token}, {this, &QTRVSaveConnector::onRecordFound},
             {this, &QTRVSaveConnector::endUpload});
        return;
    }
    std::vector<Value> args{gid, uid, mStatus->config.saveFormat, mSave->toString(), mStatus->token};
    const bool hasRecord = mHasSave && sid != NO_RECORD;
    if (hasRecord) args.insert(args.begin(), sid);
    call(hasRecord ? QTRVSaveService::UPDATE : QTRVSaveService::CREATE, std::move(args),
         {this, &QTRVSaveConnector::onUploaded}, {this, &QTRVSaveConnector::endUpload});
}

void QTRVSaveConnector::onRecordFound(const Value& reply) {
    if (isNoRecord(reply)) {
        mHasSave = false;
    } else if (const int id = reply.get("id").toInt(); id > 0) {
        sid = id;
        mHasSave = true;
    } else {
        endUpload();
        return fail(Error("The reply is no saved game."));
    }
    mKnowsRecord = true;
    upload();
}

void QTRVSaveConnector::onUploaded(const Value& reply) {
    const int id = reply.get("id").toInt();
    if (id > 0) {
        sid = id;
        mHasSave = true;
    }
    endUpload();
    onSaveComplete.trigger(id > 0);
}

void QTRVSaveConnector::endUpload() {
    mIsUploading = false;
    if (std::exchange(mIsUploadDue, false)) upload();
}

void QTRVSaveConnector::showFailure() {
    mStatus->clearStatus();
}

} // namespace ws
