/// The pools of reusable home objects: flying icons, grid cells and toasts. A getter answers a hidden copy
/// that the caller places and shows; hiding it gives it back.
#pragma once

#include "game/combat/pool_manager.h"

namespace cog {

class PoolHome final : public PoolManager {
public:
    static inline Ref<PoolHome> ins;

    void Describe(Fields& fields) override;

    /// Makes the pools. A getter called before answers none.
    void Init();

    Ref<Node> GetIconSkill() { return getPollObject(iconSkill); }
    Ref<Node> GetUIGear() { return getPollObject(uiGear); }
    Ref<Node> GetUIPrint() { return getPollObject(uiPrint); }
    Ref<Node> GetIconPrint() { return getPollObject(iconPrint); }
    Ref<Node> GetIconChip() { return getPollObject(iconChip); }
    Ref<Node> GetIconGem() { return getPollObject(iconGem); }
    Ref<Node> GetIconKey() { return getPollObject(iconKey); }
    Ref<Node> GetUIChangeStat() { return getPollObject(uiChangeStat); }
    Ref<Node> GetUINoti() { return getPollObject(uiNoti); }

    Ref<Node> iconSkill;
    Ref<Node> uiGear;
    Ref<Node> uiPrint;
    Ref<Node> iconPrint;
    Ref<Node> iconChip;
    Ref<Node> iconGem;
    Ref<Node> iconKey;
    Ref<Node> uiChangeStat;
    Ref<Node> uiNoti;
    Ref<Node> SpawnIconSkill;
    Ref<Node> SpawnGear;
    Ref<Node> spawnPrint;
    Ref<Node> spawnChip;

private:
    void OnCreate() override;
};

}  // namespace cog
