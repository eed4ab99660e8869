// What passes between the game and its server. A packet is a struct with a `Describe` (see json.h).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/action.h"
#include "framework/utils/json.h"

namespace pemmle {

/// Never sent: it stays with a request and leads the reply to its handler. Any other number serves too.
enum class OpCodes : std::int16_t {
    Login = 32001,
    FblogInSync = 32002,
    ButtonClickSync = 32003,
    NormalSync = 32004,
    RequestGift = 32005,
    RequestAds = 32007,
    UploadUserData = 32008,
    RequestDdl = 32009,
    GetDailySignGiftConfig = 32010,
    ClaimDailySignGift = 32011,
    ActivityConfig = 32012,
    WeekRankUpload = 32013,
    WeekRankGetList = 32014,
    ClaimLoginGift = 32015,
};

/// The member "code" of every reply.
enum class RepCodes {
    SUCCESSED = 200,
    REPEAT_LOGIN = 201,
    ERROR_NET = 500,      ///< made by the game itself
    ERROR_TIMEOUT = 501,  ///< likewise
    ERROR_FIELD = 0,
    ERROR_DB_FAILED = -1,
    ERROR_BELONG = -2,
    ERROR_CONFIG = -3,
    ERROR_PLAYER = -4,
    ERROR_RINK_ID = -5,
    ERROR_NO_END = -6,
};

/// The code's name, or its number when it has none.
std::string RepCodeName(RepCodes code);

enum class ResponseStatus { Default, Success, Timeout, Error };

/// The head of every request, filled in for this device.
struct ReqBaseData {
    ReqBaseData();
    void Describe(JsonFields& fields);

    std::string DeviceId;
    int Version;
    std::string platform = "android";
};

/// A reply that carries nothing but its code.
struct RepPacket {
    RepCodes code = RepCodes::ERROR_FIELD;

    bool Succeeded() const { return code == RepCodes::SUCCESSED; }
    void Describe(JsonFields& fields) { fields("code", code); }
};

/// A reply whose success brings a record. A success without one cannot be read.
template <class Record>
struct RepDataPacket : RepPacket {
    std::optional<Record> data;

    void Describe(JsonFields& fields) {
        RepPacket::Describe(fields);
        fields("data", data);
        if (fields.IsReading() && Succeeded() && !data) throw JsonError("the reply has no data");
    }
};

struct IncomingMessage {
    OpCodes OpCode{};
    /// What `SendMessage` answered for the request.
    int PeerId = -1;
    /// `Default` unless the game made this reply itself.
    ResponseStatus Status = ResponseStatus::Default;
    std::string body;

    const std::string& AsString() const { return body; }

    /// Throws `JsonError` unless the body is a whole `Packet`. A handler reads first, so that a bad reply changes
    /// nothing.
    template <class Packet>
    Packet Deserialize() const {
        auto packet = FromJson<std::optional<Packet>>(body);
        if (!packet) throw JsonError("the reply is empty");
        return std::move(*packet);
    }
};

/// Told `Success` ahead of the handler when a reply arrives, and otherwise `Timeout` once the time has run out.
using ResponseCallback = Action<ResponseStatus, const IncomingMessage&>;

/// Gets the one end of every request under its code: the server's reply, {"code":500} or {"code":501}.
class IPacketHandler {
public:
    explicit IPacketHandler(OpCodes code) : OpCode(code) {}
    virtual ~IPacketHandler() = default;

    virtual void Handle(const IncomingMessage& message) = 0;

    const OpCodes OpCode;

protected:
    void LogRefusal(RepCodes code) const;
    /// Writes the reply to the log that is kept in a release too.
    static void LogReply(RepCodes code, const IncomingMessage& message);
};

}  // namespace pemmle
