#pragma once

#include "ui/kit/Theme.h"

// The text styles. All are centred, and shrink rather than stick out.
namespace qb::kit {

// What a text says from the start: a localisation key, a Literal, or with {} nothing until behaviour sets it.
struct Words {
    Words() = default;
    Words(const char* key) : text(key) {}
    Words(std::string key) : text(std::move(key)) {}

    std::string text;
    bool isKey = true;
};

// For what needs no translation, such as "x2".
Words Literal(std::string text);

// One line each, in ink, from the largest to the smallest; a caption is quieter.
Widget Headline(std::string name, const Words& words = {});
Widget Heading(std::string name, const Words& words = {});
Widget Line(std::string name, const Words& words = {});
Widget Caption(std::string name, const Words& words = {});

// These wrap and grow downwards: a message, and its small print.
Widget Body(std::string name, const Words& words = {});
Widget Note(std::string name, const Words& words = {});

// White with an outline of ink: for amounts, and for whatever stands over the scene or over a picture.
Widget Outlined(std::string name, float fontSize, const Words& words = {});
// One line that reads well on a button or bar of the tone.
Widget LabelOn(Tone tone, std::string name, float fontSize, const Words& words = {});

Widget Saying(Widget text, const Words& words);
Widget Left(Widget text);
Widget Right(Widget text);

} // namespace qb::kit
