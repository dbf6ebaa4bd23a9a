/// A node of a graph of hand-placed path points, each listing the points one hop away. Links are one way
/// unless both points list each other.
#pragma once

#include <vector>

#include "core/id_component.h"

namespace cog {

/// What kind of point it is; a label for the scene's author.
enum class MapPathEvent { NONE, CHECK_BACK, WAIT, END };
constexpr auto EnumNames(MapPathEvent) { return std::array{"NONE", "CHECK_BACK", "WAIT", "END"}; }

/// Its `ID` must be unique among the points of a graph.
class MapPath final : public IdComponent {
public:
    void Describe(Fields& fields) override;

    MapPathEvent mapPathEvent = MapPathEvent::NONE;
    std::vector<Ref<MapPath>> ConnectTo;
};

}  // namespace cog
