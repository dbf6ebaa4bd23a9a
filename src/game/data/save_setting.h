/// The music, sound and vibration switches. Each is stored by itself, at once, and is on until switched off.
#pragma once

namespace cog {

/// Nothing about the stats is stored: they are summed afresh from the groups.
class SaveStat {};

}  // namespace cog

namespace cog::SaveSetting {

bool ISMUSIC();
bool ISSOUND();
bool ISHAPTICS();

/// A setter does nothing when its value is the one last read or written. Switching the music mutes or
/// unmutes it at once; the sound switch is heard from the next sound on.
void SetISMUSIC(bool on);
void SetISSOUND(bool on);
void SetISHAPTICS(bool on);

}  // namespace cog::SaveSetting
