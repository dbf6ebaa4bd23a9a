/// The event bus. Handlers run at once, in the order registered, and the bus is emptied at every scene
/// change.
#pragma once

#include <any>
#include <typeinfo>

#include "engine/base/callback.h"

namespace cog {

enum class EventCMD {
    EVENT_POPUP_SHOW = 0,
    EVENT_POPUP_CLOSE = 1,
    REMOVE_ITEM = 2,
    UPDATE_COIN = 3,         ///< float: the battle coins
    UPDATE_WAVE_NUMBER = 4,  ///< int
    UPDATE_HP_PLAYER = 5,    ///< float, or nothing
    CHANGE_SPEED_GAME = 6,
    CHANGE_SETTING_MUSIC = 7,
    UPDATE_GEM = 8,   ///< float
    UPDATE_CHIP = 9,  ///< float: the saved coins
    RESET_CD_ALLY = 10,
    SPAWN_ALLY = 11,  ///< InputEventSpawnItem
    SPAWN_ITEM = 12,  ///< InputEventSpawnItem
    START_WAVE = 13,
    END_WAVE = 14,
    LOSE = 15,
    WIN = 16,
    BACK_POPUP_TUT = 17,
};

using Payload = std::any;

/// An object and one of its methods: `{this, &Hud::ShowCoins}`. Two are equal when both are the same.
/// The method takes nothing, the `Payload`, or the type that the payload holds.
class EventHandler {
public:
    EventHandler() = default;
    EventHandler(std::nullptr_t) {}

    template <class T, class Class, class... Arg>
    EventHandler(T* target, void (Class::*method)(Arg...)) : target_(target), method_(method) {
        using Method = decltype(method);
        same_ = [](const std::any& a, const std::any& b) {
            return std::any_cast<Method>(a) == std::any_cast<Method>(b);
        };
        call_ = [](Object& object, const std::any& held, [[maybe_unused]] const Payload& payload) {
            (static_cast<T&>(object).*std::any_cast<Method>(held))(Unpack<std::decay_t<Arg>>(payload)...);
        };
    }

    /// False when null, and once the object is gone.
    explicit operator bool() const { return static_cast<bool>(target_); }
    bool operator==(const EventHandler& other) const;
    /// A failure in the method is logged and goes no further.
    void operator()(const Payload& payload) const;

private:
    template <class Value>
    static const Value& Unpack(const Payload& payload) {
        if constexpr (std::is_same_v<Value, Payload>)
            return payload;
        else
            return std::any_cast<const Value&>(payload);
    }

    Ref<Object> target_;
    std::any method_;
    bool (*same_)(const std::any&, const std::any&) = nullptr;
    void (*call_)(Object&, const std::any&, const Payload&) = nullptr;
};

struct EventObject {
    EventCMD cmd;
    EventHandler callBack;
};

struct RaiseEventObject {
    EventCMD cmd;
    Payload obj;
};

namespace ManagerEvent {

/// Ignores a null handler and one that is registered for the command already.
void RegEvent(EventCMD cmd, EventHandler handler);
/// A handler registered during the raise runs in it too; one removed during the raise does not.
void RaiseEvent(EventCMD cmd, const Payload& payload = {});
/// In the frame pump's next step.
void RaiseEventNextFrame(EventCMD cmd, Payload payload = {});
/// A null handler removes every listener of the command.
void RemoveEvent(EventCMD cmd, const EventHandler& handler);
void ClearEvent();

}  // namespace ManagerEvent
}  // namespace cog
