/*
 * Ties each sound to the name it is described under and draws random clips from the two lists,
 * Attack and EnemyGetHit.
 */
#include "core/sound_data.h"

#include "core/ez.h"

namespace cog {

// The strings are written apart from the members, so renaming a member does not change the name it
// is described under.
void SoundData::Describe(Fields& fields) {
    fields("SoundClick", SoundClick)("MusicBg", MusicBg)("Attack", Attack)("EnemyGetHit", EnemyGetHit);
    fields("EnemyDie", EnemyDie)("HitFence", HitFence)("LevelUp", LevelUp)("LevelComplete", LevelComplete);
    fields("Lose", Lose)("Revive", Revive)("Pick", Pick)("Drop", Drop)("Merge", Merge)("MergeMax", MergeMax);
    fields("OpenRoll", OpenRoll)("GearVaCham", GearVaCham);
    fields("Good", Good)("Cool", Cool)("Great", Great)("Perfect", Perfect);
    fields("Star", Star)("LuckyRoll", LuckyRoll)("OpenChest", OpenChest)("OpenGift", OpenGift);
    fields("UnlockSkill", UnlockSkill);
}

AudioClip SoundData::GetAudioAttack() const { return Ez::GetRandom(Attack); }
AudioClip SoundData::GetAudioEnemyHit() const { return Ez::GetRandom(EnemyGetHit); }

}  // namespace cog
