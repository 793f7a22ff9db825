/*
 * Defines the text styles. Each starts from a Label, which keeps to one line, or a Paragraph,
 * which wraps, and passes it through Saying to receive its words. Left and Right then realign a
 * finished text.
 */
#include "ui/kit/Texts.h"

namespace qb::kit {

Words Literal(std::string text)
{
    // The constructor marks a text as a key, so the flag is cleared afterwards. A plain string
    // passed as Words would be looked up as a key.
    Words words(std::move(text));
    words.isKey = false;
    return words;
}

Widget Headline(std::string name, const Words& words)
{
    return Saying(Label(std::move(name), 60, palette::ink), words);
}

Widget Heading(std::string name, const Words& words)
{
    return Saying(Label(std::move(name), 46, palette::ink), words);
}

Widget Line(std::string name, const Words& words)
{
    return Saying(Label(std::move(name), 38, palette::ink), words);
}

Widget Caption(std::string name, const Words& words)
{
    return Saying(Label(std::move(name), 30, palette::slate), words);
}

Widget Body(std::string name, const Words& words)
{
    return Saying(Paragraph(std::move(name), 40, palette::slate.Mix(palette::ink, 0.35f)), words);
}

Widget Note(std::string name, const Words& words)
{
    return Saying(Paragraph(std::move(name), 32, palette::slate), words);
}

Widget Outlined(std::string name, float fontSize, const Words& words)
{
    // The fixed 1.5 gives small text a relatively stronger outline: 3.6 at size 30, but 8.5 at
    // size 100.
    return Saying(Label(std::move(name), fontSize).Outline(palette::ink, 1.5f + fontSize * 0.07f, fontSize * 0.05f),
                  words);
}

Widget LabelOn(Tone tone, std::string name, float fontSize, const Words& words)
{
    Widget label = Saying(Label(std::move(name), fontSize), words);
    // These two tones are too light for pale text, so the label turns to ink and needs no outline.
    if (tone == Tone::White || tone == Tone::Gold)
        return std::move(label).Tint(palette::ink);
    return std::move(label).Outline(DeepOf(tone), fontSize * 0.07f, fontSize * 0.05f);
}

Widget Saying(Widget text, const Words& words)
{
    // Empty words leave the text as it was built, for behaviour to fill in later.
    if (words.text.empty())
        return text;
    return words.isKey ? std::move(text).Key(words.text) : std::move(text).Says(words.text);
}

Widget Left(Widget text)
{
    return std::move(text).TextAlign(TextAlign::Left);
}

Widget Right(Widget text)
{
    return std::move(text).TextAlign(TextAlign::Right);
}

} // namespace qb::kit
