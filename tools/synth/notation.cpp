/*
 * Turns recipe text into timed notes. Split cuts the text and drops empty pieces, and Line walks
 * the steps with a clock that runs on from one Add call to the next. ParseSteps uses one step
 * length throughout, while ParseBars works it out for each bar.
 */
#include "synth/notation.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace cog::synth {
namespace {

constexpr int kMiddleC = 60;
constexpr double kLoud = 1.4;
constexpr double kSoft = 0.55;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// Expects a name that is not empty, which Split ensures. F#5 gives 12 * 6 + 5 + 1 = 78.
int ParseKey(const std::string& name) {
    if (name == "x") return kMiddleC;
    // A letter's position is its semitone above C, with blanks standing where the sharps are: E is
    // 4, F is 5.
    constexpr std::string_view kLetters = "C D EF G A B";
    const size_t semitone = kLetters.find(name.front());
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const int octave = name.back() - '0';
    if (semitone == kLetters.npos || !(name.size() == 2 || sharp || flat) || octave < 0 || octave > 9) {
        throw std::runtime_error("\"" + name + "\" is not a note");
    }
    return 12 * (octave + 1) + static_cast<int>(semitone) + sharp - flat;
}

/// Collects notes step by step, remembering which of them a "-" would lengthen.
class Line {
public:
    void Add(const std::vector<std::string>& steps, double stepSeconds) {
        for (const std::string& step : steps) {
            // Set before Strike adds notes, so it covers a whole chord. After a "." it points past
            // the end, and a following "-" lengthens nothing.
            if (step != "-") firstHeld = notes.size();
            if (step != "-" && step != ".") Strike(step);
            // New notes start with length 0 and get their first step here as well: "C4 -" at 0.5 s
            // a step lasts 1 s.
            for (size_t i = firstHeld; i < notes.size(); ++i) notes[i].seconds += stepSeconds;
            now += stepSeconds;
        }
    }

    const std::vector<Note>& Notes() const { return notes; }

private:
    void Strike(std::string step) {
        double strength = 1;
        // The mark counts for the whole chord, so "C4+E4!" makes both notes loud.
        if (step.size() > 1 && (step.back() == '!' || step.back() == '?')) {
            strength = step.back() == '!' ? kLoud : kSoft;
            step.pop_back();
        }
        for (const std::string& name : Split(step, '+')) notes.push_back({now, 0, ParseKey(name), strength});
    }

    std::vector<Note> notes;
    size_t firstHeld = 0;
    double now = 0;
};

}  // namespace

std::vector<Note> ParseSteps(const std::string& text, double stepSeconds) {
    Line line;
    line.Add(Split(text, ' '), stepSeconds);
    return line.Notes();
}

std::vector<Note> ParseBars(const std::string& text, double barSeconds, int barCount) {
    const std::vector<std::string> bars = Split(text, '|');
    // Two bars can fill eight, three cannot. Testing for empty first also avoids a remainder by
    // zero.
    if (bars.empty() || barCount % bars.size() != 0) {
        throw std::runtime_error(std::to_string(bars.size()) + " bars do not fill " +
                                 std::to_string(barCount));
    }
    // One Line serves all bars, so a "-" that opens a bar holds the note from the bar before.
    Line line;
    for (int bar = 0; bar < barCount; ++bar) {
        const std::vector<std::string> steps = Split(bars[bar % bars.size()], ' ');
        // "||" leaves no bar at all, but "| |" leaves one without steps, which would otherwise
        // divide by zero below.
        if (steps.empty()) throw std::runtime_error("bar " + std::to_string(bar + 1) + " is empty");
        line.Add(steps, barSeconds / static_cast<double>(steps.size()));
    }
    return line.Notes();
}

}  // namespace cog::synth
