/*
 * Sends requests over HTTP and routes replies to the request's callback and to the handler
 * registered for the operation code. SendMessage starts a PeerHttp exchange and puts it into the
 * task pool; Execute updates the pool, and a finished exchange calls back into HandleMessage,
 * which runs the handler, after which the exchange is removed. Network errors and time-outs arrive
 * as made-up replies, so handlers receive them in the same form as server answers. The manager
 * owns the handler table and the pool, while a timer holds on to the exchange as well.
 */
#include "online/network_manager.h"

#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "engine/net/http.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/game_setting.h"
#include "framework/logging/logger_helper.h"
#include "framework/runtime/timer.h"
#include "online/url_setting.h"

namespace pemmle {
namespace {

// Shared by the whole process and starting at 0, so 0 is a valid exchange number.
int nextExchangeId = 0;

int Number(OpCodes code) {
    return static_cast<int>(code);
}

class PacketHandler : public IPacketHandler {
public:
    PacketHandler(OpCodes code, Action<const IncomingMessage&> handle)
        : IPacketHandler(code), handle(std::move(handle)) {}
    void Handle(const IncomingMessage& message) override { handle(message); }

private:
    Action<const IncomingMessage&> handle;
};

/// Who reads a reply: the request's own callback, or the handler of its operation.
enum class Reader { Callback, Handler };

/// Runs code that reads a reply. That the reply is bad is no bug of the game's; anything else that goes wrong is.
template <class Read>
void ReadReply(const IncomingMessage& message, Reader reader, Read read) {
    // Parse failures are logged by who was reading, and anything else derived from std::exception
    // goes to the exception log; neither reaches the caller, so an exchange can finish its steps
    // after a reader fails.
    try {
        read();
    } catch (const JsonError& error) {
        if (reader == Reader::Callback) {
            LoggerHelper::Error("Opcode :{}, Failed parsing an incomming message: {}", Number(message.OpCode),
                                error.what());
        } else {
            LoggerHelper::Error("Failed to handle a message. OpCode: {}  {} {}", Number(message.OpCode), message.body,
                                error.what());
        }
    } catch (const std::exception& error) {
        LoggerHelper::Exception(error);
    }
}

}  // namespace

// ---- Messages

std::string RepCodeName(RepCodes code) {
    switch (code) {
        case RepCodes::SUCCESSED: return "SUCCESSED";
        case RepCodes::REPEAT_LOGIN: return "REPEAT_LOGIN";
        case RepCodes::ERROR_NET: return "ERROR_NET";
        case RepCodes::ERROR_TIMEOUT: return "ERROR_TIMEOUT";
        case RepCodes::ERROR_FIELD: return "ERROR_FIELD";
        case RepCodes::ERROR_DB_FAILED: return "ERROR_DB_FAILED";
        case RepCodes::ERROR_BELONG: return "ERROR_BELONG";
        case RepCodes::ERROR_CONFIG: return "ERROR_CONFIG";
        case RepCodes::ERROR_PLAYER: return "ERROR_PLAYER";
        case RepCodes::ERROR_RINK_ID: return "ERROR_RINK_ID";
        case RepCodes::ERROR_NO_END: return "ERROR_NO_END";
    }
    // Reached by a code without a case above, which is then shown as its number.
    return std::to_string(static_cast<int>(code));
}

ReqBaseData::ReqBaseData() : DeviceId(DataManager::DeviceData().DeviceId()), Version(GameSetting::BuildVersion) {}

void ReqBaseData::Describe(JsonFields& fields) {
    fields("DeviceId", DeviceId);
    fields("Version", Version);
    fields("platform", platform);
}

void IPacketHandler::LogRefusal(RepCodes code) const {
    LoggerHelper::Log("OpCode {} response error, error code {}", Number(OpCode), RepCodeName(code));
}

void IPacketHandler::LogReply(RepCodes code, const IncomingMessage& message) {
    Log::Info("返回状态：{}  \t返回内容   {}", static_cast<int>(code), message.body);
}

// ---- One exchange

/// A request, until it ends with the server's reply, a network error or its time-out.
class PeerHttp : public ITask, public std::enable_shared_from_this<PeerHttp> {
public:
    PeerHttp(OpCodes code, ResponseCallback onAck) : opCode(code), callback(std::move(onAck)) {}

    void Send(HttpRequest request, float timeoutSecs) {
        call = Http::Send(std::move(request));
        // The time-out keeps the exchange alive until the next restart: after a network error it brings the callback
        // its only news.
        Timer::Schedule(&AppThreadController::Instance(), timeoutSecs,
                        Unowned([self = shared_from_this()] { self->OnTimeOut(); }));
    }

    void Start() override {}

    // Leaves callback in place, so the timer can still report a time-out to it. Emptying call
    // means that a second Stop aborts nothing.
    void Stop() override {
        if (call) std::exchange(call, nullptr)->Abort();
        MessageReceived = nullptr;
    }

    void Update(float) override {
        if (!call || !call->IsFinished()) return;
        // The handler hears of the error now; the callback is not used here and gets Timeout when
        // the timer fires.
        if (!call->Succeeded()) return End(MadeUpReply(RepCodes::ERROR_NET, ResponseStatus::Error));

        const IncomingMessage reply{.OpCode = opCode, .PeerId = id, .body = call->body};
        // The callback runs before the handler and is emptied before it runs, so the later
        // time-out finds none to tell, even if reading failed.
        ReadReply(reply, Reader::Callback, [&] { std::exchange(callback, nullptr)(ResponseStatus::Success, reply); });
        End(reply);
        if (opCode == OpCodes::RequestGift) return;  // too long for the log
        LoggerHelper::Log("Opcode :{}, Success receive message: {}", Number(opCode), reply.body);
    }

    const int id = nextExchangeId++;
    Action<const IncomingMessage&> MessageReceived;

private:
    IncomingMessage MadeUpReply(RepCodes code, ResponseStatus status) const {
        return {.OpCode = opCode, .PeerId = id, .Status = status, .body = ToJson(RepPacket{code})};
    }

    void End(const IncomingMessage& reply) {
        // Stop empties MessageReceived, so the receiver is copied first. It runs with the exchange
        // already closed.
        const auto receiver = MessageReceived;
        Stop();
        receiver(reply);
    }

    /// After a reply there is nobody left to tell.
    void OnTimeOut() {
        const IncomingMessage reply = MadeUpReply(RepCodes::ERROR_TIMEOUT, ResponseStatus::Timeout);
        // If the exchange has already ended, MessageReceived is empty here. After a reply callback
        // is empty too, while after a network error it is still set and is told below.
        End(reply);
        ReadReply(reply, Reader::Callback, [&] { callback(ResponseStatus::Timeout, reply); });
    }

    OpCodes opCode;
    ResponseCallback callback;
    std::shared_ptr<HttpCall> call;
};

// ---- The module

NetworkManager::NetworkManager() : url(URLSetting::SERVER_SYNC_URL()) {}

void NetworkManager::Execute(float deltaTime) {
    exchanges.Update(deltaTime);
}

void NetworkManager::Shut() {
    exchanges.ClearAllTask();
}

void NetworkManager::SetHandler(std::shared_ptr<IPacketHandler> handler) {
    const OpCodes code = handler->OpCode;
    handlers[code] = std::move(handler);
}

void NetworkManager::SetHandler(OpCodes opCode, Action<const IncomingMessage&> handle) {
    SetHandler(std::make_shared<PacketHandler>(opCode, std::move(handle)));
}

void NetworkManager::RemoveHandler(const IPacketHandler& handler) {
    // Compares the object, not its code, so a replaced handler cannot remove its successor.
    std::erase_if(handlers, [&](const auto& entry) { return entry.second.get() == &handler; });
}

int NetworkManager::SendMessage(OpCodes opCode, std::string text, ResponseCallback callback,
                                std::optional<float> timeoutSecs) {
    if (callback) LoggerHelper::Log("Opcode: {}, Send Message {}", Number(opCode), text);
    auto exchange = std::make_shared<PeerHttp>(opCode, std::move(callback));
    // Without a given time-out the request gets 0 and the exchange's own timer 30 seconds; a given
    // 10 goes to both.
    exchange->Send({.method = HttpMethod::Put,
                    .url = url,
                    .body = std::move(text),
                    .contentType = "application/json",
                    .timeout = timeoutSecs.value_or(0)},
                   timeoutSecs.value_or(kUsualTimeout));
    // The exchange holds this function, so capturing a shared pointer to itself would form a cycle
    // for as long as it stayed set; the plain pointer avoids that. Setting it after Send loses no
    // reply, since replies are noticed in Update, once the task is in the pool.
    exchange->MessageReceived = {this, [this, peer = exchange.get()](const IncomingMessage& message) {
                                     HandleMessage(message);
                                     exchanges.RemoveTask(peer);
                                 }};
    exchanges.AddTask(exchange);
    return exchange->id;
}

void NetworkManager::HandleMessage(const IncomingMessage& message) {
    auto found = handlers.find(message.OpCode);
    // A missing handler is only logged, so a message can rely on its callback alone.
    if (found == handlers.end())
        return LoggerHelper::Log("Http is missing a handler. OpCode: {}", Number(message.OpCode));

    LoggerHelper::Log("Success to handle a message {}. OpCode: {}", message.body, Number(message.OpCode));
    const std::shared_ptr<IPacketHandler> handler = found->second;  // it may be replaced while it runs
    ReadReply(message, Reader::Handler, [&] { handler->Handle(message); });
}

}  // namespace pemmle
