#include "Sounds/MusicPieces.h"

#include <cmath>
#include <string>

#include "Sounds/SoundBuffer.h"

namespace Sounds {
namespace {

// Music is soft and low, and cut above 3.2 kHz: a third of the effects' sample rate is
// plenty and keeps the start-up work small.
constexpr int MusicRate = 16000;
constexpr int BeatsPerBar = 4;

// A note of the melody: on which beat of the piece, which step of the pentatonic scale
// (0 is the key note; 5 is its octave) and how many beats it rings.
struct Note {
    float beat;
    int step;
    float beats;
};

struct Piece {
    const char* name;
    float keyHz;  // the key note, in the pad's octave
    float beatsPerMinute;
    // One chord per bar, as semitones above the key note.
    std::vector<std::vector<int>> chords;
    // The bass note of each bar, in semitones above the key note (an octave below is added).
    std::vector<int> bass;
    std::vector<Note> melody;
};

float Semitones(float hz, float semitones) { return hz * std::pow(2.0f, semitones / 12.0f); }

// The major pentatonic: 0, 2, 4, 7, 9 semitones, repeating by octaves.
float ScaleStep(float keyHz, int step) {
    static constexpr int steps[] = {0, 2, 4, 7, 9};
    const int octave = step >= 0 ? step / 5 : -((-step + 4) / 5);
    const int index = step - octave * 5;
    return Semitones(keyHz, static_cast<float>(steps[index] + 12 * octave));
}

Runtime::AudioClipRef Arrange(const Piece& piece) {
    const float beat = 60.0f / piece.beatsPerMinute;
    const float bar = beat * BeatsPerBar;
    const auto bars = static_cast<float>(piece.chords.size());
    // A little room at the end for the last chord to die away.
    SoundBuffer sound(bars * bar + 2.5f, MusicRate);
    for (std::size_t i = 0; i < piece.chords.size(); ++i) {
        const float start = static_cast<float>(i) * bar;
        // Pads swell in slowly and overlap the next chord.
        for (int semitones : piece.chords[i]) {
            const float hz = Semitones(piece.keyHz, static_cast<float>(semitones));
            sound.Tone(start, bar + 1.2f, hz, 0.2f, {1.4f, 0, 1.6f}, Wave::Warm);
        }
        const float root = Semitones(piece.keyHz, static_cast<float>(piece.bass[i] - 12));
        sound.Tone(start, bar + 0.5f, root, 0.2f, {0.3f, 2.5f, 0.8f});
    }
    std::uint32_t seed = 7;
    for (const Note& note : piece.melody)
        sound.Pluck(note.beat * beat, note.beats * beat + 1.0f,
                    ScaleStep(piece.keyHz * 2, note.step), 0.28f, seed++);
    sound.LowPass(3200);
    return sound.Finish(MusicPieces::Peak, 1.0f, 2.0f).ToClip(piece.name);
}

// Chord shapes that use only notes of the major pentatonic.
const std::vector<int> Home{0, 4, 7, 9};       // I6
const std::vector<int> Relative{-3, 0, 4, 7};  // vi7
const std::vector<int> Open{2, 7, 9, 12};      // ii7sus
const std::vector<int> Lift{-5, -3, 0, 2};     // V6sus

const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> pieces{
        {"Meadow Morning",
         261.63f,  // C
         76,
         {Home, Relative, Open, Lift, Home, Relative, Open, Home},
         {0, -3, 2, -5, 0, -3, 2, 0},
         {{0, 2, 2},
          {2.5f, 4, 1.5f},
          {4, 3, 2},
          {6, 2, 2},
          {8, 1, 2},
          {10.5f, 3, 1.5f},
          {12, 4, 3},
          {15, 5, 1},
          {16, 4, 2},
          {18.5f, 2, 1.5f},
          {20, 1, 2},
          {22, 0, 2},
          {24, 2, 1.5f},
          {25.5f, 3, 1.5f},
          {28, 0, 4}}},
        {"Orchard Evening",
         196.0f,  // G
         66,
         {Home, Lift, Relative, Open, Home, Relative, Lift, Home},
         {0, -5, -3, 2, 0, -3, -5, 0},
         {{1, 4, 1},
          {2, 5, 2},
          {5, 4, 1},
          {6, 2, 2},
          {9, 1, 1},
          {10, 2, 2},
          {13, 3, 3},
          {17, 5, 1},
          {18, 4, 2},
          {21, 2, 1},
          {22, 1, 2},
          {25, 2, 1.5f},
          {26.5f, 1, 1.5f},
          {28, 0, 4}}},
        {"Brook Afternoon",
         174.61f,  // F
         70,
         {Relative, Home, Open, Home, Relative, Lift, Open, Home},
         {-3, 0, 2, 0, -3, -5, 2, 0},
         {{0, 0, 1},
          {1, 2, 1},
          {2, 4, 2},
          {4.5f, 3, 1.5f},
          {8, 2, 1},
          {9, 4, 1},
          {10, 5, 2},
          {12.5f, 4, 1.5f},
          {16, 3, 2},
          {18, 2, 2},
          {20, 1, 1},
          {21, 2, 1},
          {22, 3, 2},
          {24.5f, 1, 1.5f},
          {28, 0, 4}}},
    };
    return pieces;
}

}  // namespace

const std::vector<Runtime::AudioClipRef>& MusicPieces::All() {
    static const std::vector<Runtime::AudioClipRef> clips = Compose();
    return clips;
}

std::vector<Runtime::AudioClipRef> MusicPieces::Compose() {
    std::vector<Runtime::AudioClipRef> made;
    for (const Piece& piece : Pieces()) made.push_back(Arrange(piece));
    return made;
}

}  // namespace Sounds
