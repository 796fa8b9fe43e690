#pragma once
// Types a text into one text field, one character per step of its owner's frame loop. It wraps
// lines itself by measuring each line in a hidden twin of the field (3 units short of the
// field's width), scrolls the oldest line away when the field is full, colours every
// occurrence of registered keywords, waits after chosen characters, after line breaks and on
// hidden wait characters, and holds a short end delay after the last character.
//
// The field must keep a fixed height: the number of lines it shows is measured once, at
// construction. Text wider than a line wraps per character; nothing is cut.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class TextField;
}

class TextWrite {
  public:
    // Results of one step.
    static constexpr int PROCESS_NOT_STARTED = 0;
    static constexpr int PROCESS_OUTPUTTING = 1;
    static constexpr int PROCESS_WAIT_AFTER_OUTPUT = 2;
    static constexpr int PROCESS_OUTPUT_END = 3;
    // The queue's line break.
    static constexpr const char* KAIGYOU = "Θ";

    explicit TextWrite(const std::shared_ptr<rt::TextField>& field);

    // Queues a text; each CR LF, CR or LF is one line break. With kaigyou and characters already
    // queued, a line break comes first. Keywords registered now colour the new characters.
    void addText(std::string_view text, bool kaigyou = true);
    // Ignored while started; the first character shows at the first step.
    void writeStart();
    // One step; the owner calls it once per frame.
    int writeLoop();
    // Shows at once everything not yet typed (nothing while stopped, paused or in the end delay).
    void textAllWrite();
    // True from writeStart until the end delay has run out.
    bool isStart() const { return startFlg == 1; }
    int getEndDelay() const { return delayFlg; }
    // Stops and forgets the text; keywords, waits, speed, font size and pause stay.
    void clearText();

    // The first registration of a keyword wins; an empty keyword is ignored.
    void setColor(const std::string& keyword, const std::string& color, int size = 0);
    void clearColor();
    // Every SIZE attribute of the field's format becomes size, for all later output and the
    // lines already typed; a size equal to the last one set does nothing.
    void setFontSize(int size);
    void setDefaultFontSize();
    void setWriteSpeed(int steps);
    // Extra steps before the character after ch; 0 or less: none.
    void setMachi(const std::string& ch, int steps);
    // ch is never shown and adds steps to the wait before the next character.
    void setMachiNoDisp(const std::string& ch, int steps);
    // Steps after each line break.
    void setMachiKai(int steps);
    void setOwariMachi(double seconds);
    void writePause();
    void writeResume();
    bool isPause() const { return pauseFlg == 1; }
    // Stops at once without showing the rest.
    void mati_kesi();
    // The character the next step will show; "" when it shows none or a line break.
    std::string getLastChar() const;
    // Empties both fields and lets go of them.
    void _remove();

    // The markup of the field around its text, and its sizes.
    const std::string& getTagStart() const { return tagStart; }
    const std::string& getTagEnd() const { return tagEnd; }
    int getLineMax() const { return lineMax; }
    int getDelayMax() const { return delayMax; }
    int getDefFontSize() const { return defFontSize; }

    // The off-list twin the lines are measured in.
    std::shared_ptr<rt::TextField> duumyTextField;

  private:
    struct Keyword {
        std::string color;
        int size = 0;
        std::vector<std::string> chars;
    };
    // A registered wait with no extra steps.
    static constexpr int NO_EXTRA_WAIT = 999999;

    int stepCharacter();
    void redraw();
    std::string charMarkup(std::size_t index) const;
    bool isHidden(const std::string& ch) const { return machiDummyArray.count(ch) != 0; }
    void colourNewCharacters(std::size_t from);

    std::weak_ptr<rt::TextField> targetTextField;
    std::string tagStart;
    std::string tagEnd;
    int defFontSize = 0;
    int now_size = 0;
    int lineMax = 1;

    std::vector<std::string> retArray;
    std::size_t mojiCnt = 0;
    std::vector<std::string> colorMojiArray;
    std::vector<int> sizeMojiArray;

    std::map<std::string, Keyword> keywords;
    std::map<std::string, int> machiArray;
    std::map<std::string, int> machiDummyArray;
    int kaiMachiCnt = 0;

    int defMachi = 1;
    int machiMax = 1;
    int machiCnt = 0;

    std::vector<std::string> lineArray;  // line k at index k - 1
    int lineNum = 0;
    int kaiCnt = 0;

    int delayMax = 5;
    int delayFlg = 0;
    int delayCnt = 0;

    int startFlg = 0;
    int pauseFlg = 0;
    int allWriteFlg = 0;
    std::string allWriteStr;
};
