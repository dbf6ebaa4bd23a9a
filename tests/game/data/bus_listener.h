/// Records the numbers that one command of the bus carries.
#pragma once

#include "core/manager_event.h"
#include "engine/scene/component.h"

namespace cog {

struct BusListener final : Component {
    static Ref<BusListener> On(EventCMD cmd) {
        const Ref<BusListener> listener = Node::Create("Listener")->AddComponent<BusListener>();
        ManagerEvent::RegEvent(cmd, {listener.Get(), &BusListener::Hear});
        return listener;
    }

    void Hear(float value) { heard.push_back(value); }

    std::vector<float> heard;
};

}  // namespace cog
