/// The catalogue of the game's sounds.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/fields.h"

namespace cog {

struct SoundData {
    void Describe(Fields& fields);

    /// One at random; no clip when the list is empty.
    AudioClip GetAudioAttack() const;
    AudioClip GetAudioEnemyHit() const;

    AudioClip SoundClick, MusicBg;
    std::vector<AudioClip> Attack, EnemyGetHit;
    AudioClip EnemyDie, HitFence, LevelUp, LevelComplete, Lose, Revive;
    AudioClip Pick, Drop, Merge, MergeMax, OpenRoll, GearVaCham;
    AudioClip Good, Cool, Great, Perfect;
    AudioClip Star, LuckyRoll, OpenChest, OpenGift, UnlockSkill;
};

}  // namespace cog
