/// The music, sound and vibration switches. Each is stored by itself, at once, and is on until switched off.
#pragma once

namespace cog::SaveSetting {

bool ISMUSIC();
bool ISSOUND();
bool ISHAPTICS();

/// A setter does nothing when its value is the one last read or written.
void SetISMUSIC(bool on);
void SetISSOUND(bool on);
void SetISHAPTICS(bool on);

}  // namespace cog::SaveSetting
