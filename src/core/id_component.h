/// A component with a number to be told apart by.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class IdComponent : public Component {
public:
    void Describe(Fields& fields) override;

    int ID = 0;
};

}  // namespace cog
