/*
 * Exposes the number through `Describe`, as the field "ID".
 */
#include "core/id_component.h"

namespace cog {

COG_COMPONENT(IdComponent);

void IdComponent::Describe(Fields& fields) { fields("ID", ID); }

}  // namespace cog
