/*
 * Keeps the running battle's numbers in static fields and resets them between battles. Buffs and
 * shop values are reached by id through two pointer arrays, which the resets also walk, so a field
 * missing from its array is neither found nor cleared. Coins and hit points change through setters
 * that raise an event for listeners. The hero's maximum is worked out anew on each call from the
 * base, the shop and the buffs.
 */
#include "game/data/battle_stats.h"

#include "core/manager_event.h"
#include "engine/base/process_state.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "game/data/stat_game.h"

namespace cog {
COG_PROCESS_STATE(StatBuffGame::BuffHp, StatBuffGame::BuffAtkSpeed, StatBuffGame::BuffSpeedMove,
                  StatBuffGame::BuffWeaponDamage, StatBuffGame::DebuffEnemyMveSpeed,
                  StatBuffGame::DebuffEnemyDamage, StatBuffGame::BuffAddCoin,
                  StatBuffGame::BuffChancePushBack, StatBuffGame::BuffChanceStun, StatBuffGame::BuffMoney,
                  StatBuffGame::DebuffEnemyHp, StatBuffGame::BuffEvasion);
COG_PROCESS_STATE(StatCurrencyInGame::priceReRollItem, StatCurrencyInGame::priceReRollShop,
                  StatCurrencyInGame::Freroll);
COG_PROCESS_STATE(StatPlayer::Ammor, StatPlayer::BaseHp, StatPlayer::statBuffLifeSteal,
                  StatPlayer::statBuffHp, StatPlayer::statBuffMoney, StatPlayer::HpBuffStat,
                  StatPlayer::DamageStat, StatPlayer::AmmorStat);
COG_PROCESS_STATE(StatShopGame::HeavyBoost, StatShopGame::Luck, StatShopGame::Dodge, StatShopGame::CritChance,
                  StatShopGame::Revenge, StatShopGame::CritDmg, StatShopGame::Defense,
                  StatShopGame::BlastBoot, StatShopGame::MaxHealth, StatShopGame::PoisonSpread,
                  StatShopGame::Damage, StatShopGame::AtkSpeed, StatShopGame::MirrorAmor);
COG_PROCESS_STATE(StatFaverGame::isFreeRevive, StatFaverGame::isStartingUpgradeItem,
                  StatFaverGame::isEnemyHpDown, StatFaverGame::isX2Gold, StatFaverGame::upgradeItemMax);
// coin and hpCurrent are private, so they are registered from the initializer of a static member,
// which may name them, and not by the macro at namespace scope.
const bool StatCurrencyInGame::firstValuesKept_ = ProcessState::Remember(coin);
const bool StatPlayer::firstValuesKept_ = ProcessState::Remember(hpCurrent);
namespace {

// The order is the id: the first entry is id 1. Moving an entry changes which buff an id raises
// and which table row gives its value.
constexpr std::array kBuffLevels{
    &StatBuffGame::BuffHp,           &StatBuffGame::BuffAtkSpeed,        &StatBuffGame::BuffSpeedMove,
    &StatBuffGame::BuffWeaponDamage, &StatBuffGame::DebuffEnemyMveSpeed, &StatBuffGame::DebuffEnemyDamage,
    &StatBuffGame::BuffAddCoin,      &StatBuffGame::BuffChancePushBack,  &StatBuffGame::BuffChanceStun,
    &StatBuffGame::BuffMoney,        &StatBuffGame::DebuffEnemyHp,       &StatBuffGame::BuffEvasion};

constexpr std::array kShopValues{
    &StatShopGame::HeavyBoost, &StatShopGame::Luck,         &StatShopGame::Dodge,   &StatShopGame::CritChance,
    &StatShopGame::Revenge,    &StatShopGame::CritDmg,      &StatShopGame::Defense, &StatShopGame::BlastBoot,
    &StatShopGame::MaxHealth,  &StatShopGame::PoisonSpread, &StatShopGame::Damage,  &StatShopGame::AtkSpeed,
    &StatShopGame::MirrorAmor};

template <class T, std::size_t N>
T* ById(const std::array<T*, N>& values, int id) {
    // Ids count from 1. With the 12 buff levels, id 12 reads index 11, while 0 and 13 give null.
    return id >= 1 && id <= std::ssize(values) ? values[id - 1] : nullptr;
}

// Null means that the special is no passive bonus and CheckStatBuff passes over it.
float* ItemBonusOf(int specialCode) {
    switch (specialCode) {
        case StatWeapon::kMaxHealth: return &StatPlayer::statBuffHp;
        case StatWeapon::kMoney: return &StatPlayer::statBuffMoney;
        case StatWeapon::kLifeSteal: return &StatPlayer::statBuffLifeSteal;
        default: return nullptr;
    }
}

}  // namespace

// Level 1 reads Value[0] and level 3 reads Value[2], so a row needs a value for every level that
// can be reached. An unknown id gives 0 before the table is touched.
float StatBuffGame::GetVal(int buffId) {
    const int* level = LevelOf(buffId);
    if (!level || *level < 1) return 0;
    return DataBuild::Instance().GetStatBuffInGame(buffId).Value.at(*level - 1);
}

int* StatBuffGame::LevelOf(int buffId) { return ById(kBuffLevels, buffId); }

void StatBuffGame::Reset() {
    for (int* level : kBuffLevels) *level = 0;
}

void StatCurrencyInGame::SetCOIN(float value) {
    if (value == coin) return;
    coin = value;
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_COIN, value);
}

// Goes through SetCOIN so that listeners hear of the new amount; when the coins already stand at
// 24, no event is raised.
void StatCurrencyInGame::Init() {
    SetCOIN(kStartingCoins);
    priceReRollItem = priceReRollShop = kFirstRerollPrice;
}

void StatPlayer::SetHpCurrent(float value) {
    if (value == hpCurrent) return;
    // With a maximum of 100, 130 becomes 100 and -5 becomes 0. The lower bound is applied last, so
    // the result is never negative, and the event carries the kept value, not the one passed in.
    hpCurrent = std::max(0.f, std::min(value, GetBaseHp()));
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_HP_PLAYER, hpCurrent);
}

// With BaseHp 100, a MaxHealth of 0.3 and a buff of 0.1, the result is 100 + 100 * 0.4 = 140. A
// bonus that raises it leaves hpCurrent as it was.
float StatPlayer::GetBaseHp() {
    // `MaxHealth` holds the health buff already: it counts double for the hero.
    return BaseHp + BaseHp * (StatGame::MaxHealth() + StatBuffGame::GetVal(BuffId::kHp));
}

// Special_Attack and eValue are read in step: entry i of one belongs to entry i of the other. The
// values are added up, so checking the same item twice counts it twice; call ResetStatBuff before
// a recount.
void StatPlayer::CheckStatBuff(const StatWeapon& weapon) {
    for (std::size_t i = 0; i < weapon.Special_Attack.size(); ++i) {
        // "0,25" adds 0.25; a text that is not a comma number adds 0.
        if (float* bonus = ItemBonusOf(weapon.Special_Attack[i]))
            *bonus += APILogic::ConvertStringCommaToFloat(weapon.eValue.at(i)).value_or(0);
    }
}

void StatPlayer::ResetStatBuff() { statBuffHp = statBuffMoney = statBuffLifeSteal = 0; }

float* StatShopGame::ValueOf(int id) { return ById(kShopValues, id); }

void StatShopGame::Reset() {
    for (float* value : kShopValues) *value = 0;
}

// Leaves upgradeItemMax alone, since the item manager sets it and it is no favour.
void StatFaverGame::Init() {
    isFreeRevive = 0;
    isStartingUpgradeItem = isEnemyHpDown = isX2Gold = false;
}

// Does nothing until the hook is filled in. The flag stays set, so each further call runs the
// upgrade again.
void StatFaverGame::Check() {
    if (isStartingUpgradeItem && upgradeItemMax) upgradeItemMax();
}

}  // namespace cog
