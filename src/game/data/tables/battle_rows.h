/// Table rows that run a battle: waves, shop layouts, buffs and the tuning of the board.
#pragma once

#include <string>
#include <vector>

namespace cog {

class Fields;

/// One wave.
struct StatDataWave {
    /// The chapter.
    int theme = 0;
    /// The wave, from 1.
    int id = 0;
    /// Battle coins, paid on reaching this wave: the first wave's are never paid.
    int star_after_wave = 0;
    /// Each "id-level".
    std::vector<std::string> idEnemy;
    /// Seconds into the wave at which each `idEnemy` enters.
    std::vector<float> time;

    void Describe(Fields& fields);
};

/// One wave of the bag mode.
struct StatSpawnWave {
    int Level = 0;
    int Wave = 0;
    /// Rows of "StatDataWave", from 1.
    std::vector<int> WaveMain;
    std::vector<float> DelayWaveMain;

    void Describe(Fields& fields);
};

/// One layout of the gear shop.
struct DefReroll {
    int IDReroll = 0;
    /// Each "kind_a_b_ad"; empty offers nothing.
    std::string slot1;
    std::string slot2;
    std::string slot3;
    std::string slot4;

    void Describe(Fields& fields);
};

/// A layout that the gear shop may draw.
struct StatReroll {
    std::vector<int> Wave;
    /// The roll of the wave that the row is for; 0 serves every roll without rows of its own.
    int RollTimes = 0;
    int IDReroll = 0;
    float Rate = 0;

    void Describe(Fields& fields);
};

/// A buff offered at level-ups. Its level lives in `StatBuffGame`.
struct StatBuffInGame {
    int id = 0;
    /// Holds "{0}" once.
    std::string des;
    /// The whole value at level 1, 2, ...
    std::vector<float> Value;
    /// 1 shows the value as a gain.
    int Arrow = 0;

    void Describe(Fields& fields);
    void SetLevel(int level) const;
    int GetLevel() const;
    /// The value after one more level; only for a buff below its last.
    float GetVal() const;
};

/// An item of the in-battle upgrade shop. What was bought lives in `StatShopGame`.
struct StatShopInGame {
    int id = 0;
    std::string NameItemShop;
    int UpgradeLevel = 0;
    float Value = 0;
    int TypeItemShop = 0;
    std::string Des;
    float Price = 0;

    void Describe(Fields& fields);
    void SetVal(float value) const;
    float Getval() const;
};

/// The tuning of the gear board.
struct StatGearExcel {
    /// Degrees a second.
    float SpeedRotate = 0;
    /// Rate added for each level of a support gear.
    float SupportGear = 0;
    /// Rate factors for 1 to 4 contacts with the motor.
    std::vector<float> CountConnectRotation;
    /// Share of the rate lost for each contact that drives nothing.
    float CountAloneRotation = 0;

    void Describe(Fields& fields);
};

}  // namespace cog
