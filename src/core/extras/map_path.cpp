#include "core/extras/map_path.h"

namespace cog {

COG_COMPONENT(MapPath);

void MapPath::Describe(Fields& fields) {
    IdComponent::Describe(fields);
    fields("mapPathEvent", mapPathEvent)("ConnectTo", ConnectTo);
}

}  // namespace cog
