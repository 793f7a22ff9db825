/*
 * Reads the text of a score word by word and turns it into a flat list of notes timed in seconds.
 * ReadLine handles the words for the whole score and passes the rest to the current track, whose
 * clock each step moves on. A new track closes the one before it and Finish closes the last, which
 * is when a short track is repeated to fill the loop.
 */
#include "Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace qb::synth {
namespace {

double ReadNumber(std::istream& words)
{
    double number = 0;
    if (!(words >> number))
        throw std::runtime_error("a number is missing");
    return number;
}

// "A4" is 440; "F#5" and "Bb3" are a sharp and a flat.
double Hertz(const std::string& pitch)
{
    // The place of a letter here is its distance in semitones above C. So "F#5" is 5 - 9 + 12 + 1
    // = 9 semitones above A4, about 740 Hz.
    constexpr std::string_view semitones = "C D EF G A B";
    const bool altered = pitch.size() == 3 && (pitch[1] == '#' || pitch[1] == 'b');
    if ((pitch.size() != 2 && !altered) || semitones.find(pitch[0]) == semitones.npos || !std::isdigit(pitch.back()))
        throw std::runtime_error('"' + pitch + "\" is not a pitch");
    const int accidental = !altered ? 0 : pitch[1] == '#' ? 1 : -1;
    const int aboveA4 = int(semitones.find(pitch[0])) - int(semitones.find('A')) + 12 * (pitch.back() - '4');
    return 440 * std::exp2((aboveA4 + accidental) / 12.0);
}

bool IsMultiple(double whole, double part)
{
    // The remainder is taken to the nearest multiple, so a sum of steps that falls a hair short of
    // a bar passes as well as one a hair beyond it.
    return std::abs(std::remainder(whole, part)) < 1e-6;
}

// Turns the lines of a score into notes, keeping its place in the track that is being written.
class ScoreReader {
public:
    void ReadLine(const std::string& line)
    {
        std::istringstream words(line);
        for (std::string word; words >> word && word[0] != '#';) {
            // After "tempo 120", "bar 4" and "loop 8" a beat is 0.5 s, a bar 2 s and the loop 16
            // s. Each is worked out as it is read, so a later tempo leaves the bar and the loop as
            // they were.
            if (word == "tempo")
                beat = 60 / ReadNumber(words);
            else if (word == "bar")
                bar = ReadNumber(words) * beat;
            else if (word == "loop")
                score.loopSeconds = ReadNumber(words) * bar;
            else if (word == "room")
                score.room = ReadNumber(words);
            else if (word == "track")
                BeginTrack(words);
            else if (!track.instrument)
                throw std::runtime_error('"' + word + "\" stands before the first track");
            else
                ReadTrackWord(word, words);
        }
    }

    Score Finish()
    {
        EndTrack();
        if (score.notes.empty())
            throw std::runtime_error("the score has no notes");
        return std::move(score);
    }

private:
    struct Track {
        const Instrument* instrument = nullptr;
        size_t firstNote = 0;
        // The notes from here to the end of the list are the ones that "-" lengthens.
        size_t firstHeldNote = 0;
        double step = 0;
        double volume = 1;
        double pan = 0;
        double time = 0;
    };

    void BeginTrack(std::istream& words)
    {
        // The old track has to be closed while its clock and first note are still known, and its
        // repeats must be in the list before the new track records where it begins.
        EndTrack();
        std::string instrument;
        words >> instrument;
        track = {&Instrument::Named(instrument), score.notes.size(), score.notes.size(), beat};
    }

    void ReadTrackWord(const std::string& word, std::istream& words)
    {
        if (word == "step")
            track.step = ReadNumber(words) * beat;
        else if (word == "volume")
            track.volume = ReadNumber(words);
        else if (word == "pan")
            track.pan = ReadNumber(words);
        else if (word == "wait")
            track.time += ReadNumber(words) * beat;
        else if (word != "|")
            ReadStep(word);
        else if (!IsMultiple(track.time, bar))
            throw std::runtime_error("a bar is too long or too short");
    }

    void ReadStep(const std::string& word)
    {
        if (word == "-") {
            for (size_t i = track.firstHeldNote; i < score.notes.size(); ++i)
                score.notes[i].tone.seconds += track.step;
        } else {
            // A rest moves this past the last note too, so a "-" after it lengthens nothing and
            // only lets time pass.
            track.firstHeldNote = score.notes.size();
            if (word != ".")
                AddChord(word);
        }
        track.time += track.step;
    }

    void AddChord(const std::string& chord)
    {
        std::istringstream pitches(chord);
        for (std::string pitch; std::getline(pitches, pitch, '+');) {
            const size_t glide = pitch.find('>');
            const double from = Hertz(pitch.substr(0, glide));
            const double to = glide == pitch.npos ? from : Hertz(pitch.substr(glide + 1));
            score.notes.push_back({track.instrument, {from, to, track.step}, track.time, track.volume, track.pan});
        }
    }

    // A track that is shorter than the loop repeats to fill it.
    void EndTrack()
    {
        if (!score.Loops() || track.time == 0)
            return;
        if (!IsMultiple(score.loopSeconds, track.time))
            throw std::runtime_error("the track that ends here does not fit the loop a whole number of times");
        // The copies join the same list, so its end is fixed beforehand. A track of 4 s in a loop
        // of 16 s gets three copies, at 4, 8 and 12 s.
        const size_t end = score.notes.size();
        for (long repeat = 1; repeat < std::lround(score.loopSeconds / track.time); ++repeat) {
            for (size_t i = track.firstNote; i < end; ++i) {
                Score::Note note = score.notes[i];
                note.start += repeat * track.time;
                score.notes.push_back(note);
            }
        }
    }

    Score score;
    Track track;
    double beat = 1;
    double bar = 4;
};

} // namespace

Score Score::Read(std::istream& text)
{
    ScoreReader reader;
    int number = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++number;
            reader.ReadLine(line);
        }
        return reader.Finish();
    } catch (const std::runtime_error& error) {
        // An error from Finish carries the number of the last line.
        throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
}

} // namespace qb::synth
