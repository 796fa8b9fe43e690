/*
 * Turns queued text into markup that grows by one character or line break at a time. addText fills
 * three parallel arrays (character, colour, size), writeStart arms the counters, and each
 * writeLoop call passes through stepCharacter, which counts down the wait, measures the line in
 * the twin field and hands the finished lines to redraw. When the queue runs out, delayFlg
 * switches writeLoop to the end delay, after which startFlg falls. The target field is held
 * weakly, so output is skipped once its owner has released it.
 */
#include "common/TextWrite.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include "Main.h"
#include "corvane/utility/Str.h"
#include "engine/display/TextField.h"
#include "engine/text/Utf16.h"

namespace {

int framesPerSecond() {
    return Main::running() ? Main::root().fps : 24;
}

// One entry per code point. Texts and keywords are both split here, so they can be compared entry
// by entry.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (char32_t c : rt::CodePoints(text)) {
        std::string ch;
        rt::appendUtf8(ch, c);
        out.push_back(std::move(ch));
    }
    return out;
}

// Group 1 is everything up to the number and group 2 the digits, so a replacement can keep the
// first and change the second.
const std::regex& sizeAttribute() {
    static const std::regex re(R"((size\s*=\s*["']?)(\d+))", std::regex::icase);
    return re;
}

// The mask keeps the text to seven characters, which with the terminator fill buf exactly.
std::string colourText(uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

}  // namespace

TextWrite::TextWrite(const std::shared_ptr<rt::TextField>& field) : targetTextField(field) {
    delayMax = static_cast<int>(std::lround(framesPerSecond() * 0.2));

    // The probe below overwrites the field, so its content is saved here and put back once the
    // markup around the probe character is known.
    const std::string keep = field->htmlText();
    field->setHtmlText("あ");
    const std::string markup = field->htmlText();
    const std::string plain = corvane::Str::trim(field->text());
    const std::size_t at = markup.find(plain);
    if (at != std::string::npos) {
        tagStart = markup.substr(0, at);
        tagEnd = markup.substr(at + plain.size());
    }
    // Our fields keep their format beside the markup rather than in it; where the markup
    // carries no size, the format is spelled out so that the size can be changed in it.
    std::smatch m;
    if (!std::regex_search(tagStart, m, sizeAttribute())) {
        const rt::TextFormat& f = field->defaultTextFormat();
        tagStart = "<font color=\"" + colourText(f.color) + "\" size=\"" +
                   std::to_string(static_cast<int>(std::lround(f.size))) + "\">" + tagStart;
        tagEnd += "</font>";
        // The earlier match failed and tagStart has changed, so the search is repeated to give
        // m[2] the size just written.
        std::regex_search(tagStart, m, sizeAttribute());
    }
    defFontSize = std::stoi(m[2].str());

    // Must precede the twin's setup, which copies this setting: an unwrapped twin reports a line's
    // full width, which the wrapping in stepCharacter depends on.
    field->setWordWrap(false);
    field->setHtmlText(keep);

    duumyTextField = std::make_shared<rt::TextField>();
    duumyTextField->setWidth(field->boxWidth());
    duumyTextField->setHeight(field->boxHeight());
    duumyTextField->setDefaultTextFormat(field->defaultTextFormat());
    duumyTextField->setMultiline(field->multiline());
    duumyTextField->setWordWrap(field->wordWrap());
    duumyTextField->setSelectable(field->selectable());

    // Lines are added until the text is taller than the box; the line that overflows is not
    // counted. The result is at least 1, even for a box lower than one line.
    lineMax = 1;
    std::string probe = "あ";
    duumyTextField->setText(probe);
    for (int guard = 0; guard < 1000; ++guard) {
        probe += "\rあ";
        duumyTextField->setText(probe);
        if (duumyTextField->textHeight() > duumyTextField->boxHeight()) break;
        ++lineMax;
    }
    duumyTextField->setText("");
}

void TextWrite::addText(std::string_view text, bool kaigyou) {
    if (kaigyou && !retArray.empty()) {
        // The three arrays share one index, so every push to one needs a push to the others.
        retArray.emplace_back(KAIGYOU);
        colorMojiArray.emplace_back();
        sizeMojiArray.push_back(0);
    }
    const std::size_t from = retArray.size();
    std::vector<std::string> chars = characters(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == "\r" || chars[i] == "\n") {
            if (chars[i] == "\r" && i + 1 < chars.size() && chars[i + 1] == "\n") ++i;
            retArray.emplace_back(KAIGYOU);
        } else {
            retArray.push_back(chars[i]);
        }
        colorMojiArray.emplace_back();
        sizeMojiArray.push_back(0);
    }
    // Starts behind the older entries, so a keyword split over two addText calls is not coloured.
    colourNewCharacters(from);
}

void TextWrite::colourNewCharacters(std::size_t from) {
    const std::size_t end = retArray.size();
    // Keywords run in map order, so where two overlap, the later key's colour and size stay.
    for (const auto& [word, kw] : keywords) {
        const std::size_t len = kw.chars.size();
        for (std::size_t i = from; i < end; ++i) {
            if (retArray[i] != kw.chars[0] || i + len > end) continue;
            // Collects only the keyword's own characters. For keyword "AB" and the queue A, hidden
            // wait, B, it holds indices 0 and 2, so a wait inside a word does not prevent the
            // match.
            std::vector<std::size_t> span{i};
            std::size_t p = i + 1;
            bool match = true;
            for (std::size_t k = 1; k < len && match; ++k) {
                while (p < end && isHidden(retArray[p]) && retArray[p] != kw.chars[k]) ++p;
                if (p >= end || retArray[p] != kw.chars[k])
                    match = false;
                else
                    span.push_back(p++);
            }
            if (!match) continue;
            for (std::size_t s : span) {
                colorMojiArray[s] = kw.color;
                sizeMojiArray[s] = kw.size;
            }
        }
    }
}

void TextWrite::writeStart() {
    if (startFlg == 1) return;
    machiMax = defMachi;
    // A full counter makes the first step pass the wait check. mojiCnt is left alone, so typing
    // continues at the first character not yet typed.
    machiCnt = machiMax;
    startFlg = 1;
}

int TextWrite::writeLoop() {
    if (pauseFlg == 1 || startFlg == 0) return PROCESS_NOT_STARTED;
    if (delayFlg == 1) {
        ++delayCnt;
        if (delayCnt >= delayMax) {
            startFlg = 0;
            delayFlg = 0;
            return PROCESS_OUTPUT_END;
        }
        return PROCESS_WAIT_AFTER_OUTPUT;
    }
    return stepCharacter();
}

int TextWrite::stepCharacter() {
    for (;;) {
        if (mojiCnt >= retArray.size()) {
            delayFlg = 1;
            return PROCESS_WAIT_AFTER_OUTPUT;
        }
        // With machiMax 4 the counter returns at 1, 2 and 3 and lets the fourth step through; with
        // 1 every step types.
        ++machiCnt;
        if (machiCnt < machiMax) return PROCESS_OUTPUTTING;
        machiCnt = 0;
        const std::string& ch = retArray[mojiCnt];

        if (ch == KAIGYOU) {
            // This wait replaces defMachi instead of adding to it; 0 lets the very next step type.
            machiMax = kaiMachiCnt > 0 ? kaiMachiCnt : 0;
            // A single break only ends the line, and the next visible character opens a new one. A
            // break followed by another must open the empty line itself: "a", break, break, "b"
            // takes three lines.
            if (mojiCnt + 1 < retArray.size() && retArray[mojiCnt + 1] == KAIGYOU) {
                ++lineNum;
                if (static_cast<int>(lineArray.size()) < lineNum) lineArray.resize(lineNum);
                lineArray[lineNum - 1].clear();
            }
            redraw();
            ++mojiCnt;
            kaiCnt = 0;
            return PROCESS_OUTPUTTING;
        }
        // Shows nothing and loops on, so the hidden character uses no step of its own; only the
        // wait it sets can delay the next one.
        if (isHidden(ch)) {
            const int wait = machiDummyArray.at(ch);
            machiMax = wait == NO_EXTRA_WAIT ? defMachi : wait + defMachi;
            ++mojiCnt;
            continue;
        }
        if (kaiCnt == 0) {
            ++lineNum;
            // With lineMax 3 and three lines full, lineNum goes to 4 and back to 3, the oldest
            // line is dropped and the resize adds an empty third.
            if (lineNum > lineMax) {
                lineNum = lineMax;
                if (!lineArray.empty()) lineArray.erase(lineArray.begin());
            }
            if (static_cast<int>(lineArray.size()) < lineNum) lineArray.resize(lineNum);
            lineArray[lineNum - 1].clear();
        }
        std::string& line = lineArray[lineNum - 1];
        const std::string piece = charMarkup(mojiCnt);
        // The line is measured with the new character before it is accepted. In a box 300 wide, a
        // width of 297 stays and 298 goes round the loop again with kaiCnt 0, which opens a new
        // line.
        duumyTextField->setHtmlText(tagStart + line + piece + tagEnd);
        // A character wider than a whole line stays on its own line rather than wrap forever.
        if (kaiCnt > 0 && duumyTextField->textWidth() > duumyTextField->boxWidth() - 3) {
            kaiCnt = 0;
            continue;
        }
        line += piece;
        redraw();
        auto extra = machiArray.find(ch);
        machiMax =
            extra != machiArray.end() && extra->second != NO_EXTRA_WAIT ? extra->second + defMachi : defMachi;
        ++mojiCnt;
        ++kaiCnt;
        return PROCESS_OUTPUTTING;
    }
}

// A size takes effect only together with a colour; without one the character is returned bare.
std::string TextWrite::charMarkup(std::size_t index) const {
    const std::string& colour = colorMojiArray[index];
    if (colour.empty()) return retArray[index];
    std::string out = "<FONT COLOR=\"" + colour + "\"";
    if (sizeMojiArray[index] > 0) out += " SIZE=\"" + std::to_string(sizeMojiArray[index]) + "\"";
    return out + ">" + retArray[index] + "</FONT>";
}

void TextWrite::redraw() {
    std::string content;
    for (int k = 0; k < lineNum && k < static_cast<int>(lineArray.size()); ++k) {
        if (k > 0) content += "<br>";
        content += lineArray[k];
    }
    // During textAllWrite the content is only collected, so the field is set once instead of once
    // per character.
    if (allWriteFlg == 1) {
        allWriteStr = content;
        return;
    }
    if (auto field = targetTextField.lock()) field->setHtmlText(tagStart + content + tagEnd);
}

void TextWrite::textAllWrite() {
    if (startFlg == 0 || delayFlg == 1 || pauseFlg == 1) return;
    allWriteFlg = 1;
    allWriteStr.clear();
    // Runs the normal steps, waits included, without time passing between them, so wrapping and
    // scrolling match slow typing. The loop stops as the end delay begins; that delay still runs
    // in the owner's later steps.
    for (;;) {
        const int r = writeLoop();
        if (r == PROCESS_WAIT_AFTER_OUTPUT || r == PROCESS_OUTPUT_END || r == PROCESS_NOT_STARTED) break;
    }
    allWriteFlg = 0;
    if (allWriteStr.empty()) return;
    if (auto field = targetTextField.lock()) field->setHtmlText(tagStart + allWriteStr + tagEnd);
}

void TextWrite::clearText() {
    if (auto field = targetTextField.lock()) field->setText("");
    if (duumyTextField) duumyTextField->setText("");
    retArray.clear();
    colorMojiArray.clear();
    sizeMojiArray.clear();
    lineArray.clear();
    mojiCnt = 0;
    kaiCnt = 0;
    lineNum = 0;
    startFlg = 0;
    delayFlg = 0;
    delayCnt = 0;
}

void TextWrite::setColor(const std::string& keyword, const std::string& color, int size) {
    if (keyword.empty() || keywords.count(keyword)) return;
    keywords[keyword] = Keyword{color, size, characters(keyword)};
}

// Characters already queued keep their colours, which were copied to them when they were added.
void TextWrite::clearColor() {
    keywords.clear();
}

void TextWrite::setFontSize(int size) {
    if (size == now_size) return;
    now_size = size;
    // The two-digit "$01" keeps the size's digits out of the group number: with 30, "$130" could
    // be read as group 13.
    tagStart = std::regex_replace(tagStart, sizeAttribute(), "$01" + std::to_string(size));
}

void TextWrite::setDefaultFontSize() {
    setFontSize(defFontSize);
}

void TextWrite::setWriteSpeed(int steps) {
    defMachi = steps < 1 ? 1 : steps;
}

void TextWrite::setMachi(const std::string& ch, int steps) {
    machiArray[ch] = steps > 0 ? steps : NO_EXTRA_WAIT;
}

void TextWrite::setMachiNoDisp(const std::string& ch, int steps) {
    // The entry is stored even without a wait, because its presence in the map is what hides the
    // character.
    machiDummyArray[ch] = steps > 0 ? steps : NO_EXTRA_WAIT;
}

void TextWrite::setMachiKai(int steps) {
    kaiMachiCnt = steps > 0 ? steps : 0;
}

void TextWrite::setOwariMachi(double seconds) {
    // At 24 frames per second, 0.5 seconds become 12 steps.
    delayMax = static_cast<int>(std::lround(framesPerSecond() * seconds));
}

void TextWrite::writePause() {
    if (pauseFlg == 0) pauseFlg = 1;
}

void TextWrite::writeResume() {
    if (pauseFlg == 1) pauseFlg = 0;
}

// The queue and mojiCnt stay, so a later writeStart carries on from here.
void TextWrite::mati_kesi() {
    startFlg = 0;
    delayFlg = 0;
}

std::string TextWrite::getLastChar() const {
    if (startFlg == 0 || delayFlg == 1 || mojiCnt >= retArray.size()) return "";
    // Holds when the next step will pass the wait: one short of machiMax, or equal to it just
    // after writeStart or after a break with no wait.
    if (machiCnt != machiMax - 1 && machiCnt != machiMax) return "";
    const std::string& ch = retArray[mojiCnt];
    return ch == KAIGYOU ? "" : ch;
}

void TextWrite::_remove() {
    if (auto field = targetTextField.lock()) field->setText("");
    if (duumyTextField) duumyTextField->setText("");
    clearText();
    keywords.clear();
    machiArray.clear();
    machiDummyArray.clear();
    // Released last, since the calls above still write through both pointers. Nothing may be typed
    // afterwards, because stepCharacter measures in the twin.
    targetTextField.reset();
    duumyTextField.reset();
}
