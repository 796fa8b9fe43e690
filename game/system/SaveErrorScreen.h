#pragma once
// What the save database's blocking error screen shows: one message (markup, "<br>" for a
// line break) and at most one button. Once shown it stays up for the rest of the run; a
// later show() only changes its message and button. The same screen can show a notice of a
// trouble that may pass (a write that keeps failing), which is withdrawn when it does.
// Drawing is the view's job.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SaveErrorScreen {
  public:
    class View {
      public:
        virtual ~View() = default;
        // The screen was shown or its content changed. The view may call the screen's
        // pressButton() until forget() tells it the screen is gone.
        virtual void present(SaveErrorScreen& screen) = 0;
        virtual void forget(const SaveErrorScreen&) {}
    };

    SaveErrorScreen() = default;
    ~SaveErrorScreen();
    // The view keeps a pointer back to the screen it presents.
    SaveErrorScreen(const SaveErrorScreen&) = delete;
    SaveErrorScreen& operator=(const SaveErrorScreen&) = delete;

    // A label without a handler shows a button that does nothing; no label, no button.
    void show(std::string message, std::string buttonLabel = {}, std::function<void()> handler = {});
    // Shown as the screen without a button, until withdrawNotice(); nothing while the
    // screen itself is up.
    void showNotice(std::string message);
    // Takes the notice away; does nothing to the screen shown by show().
    void withdrawNotice();
    bool showsNotice() const { return shown_ && notice_; }
    // The button's current handler; does nothing when no button is shown.
    void pressButton();

    bool shown() const { return shown_; }
    const std::string& message() const { return message_; }
    // The message split at its line breaks, as a text field would show it.
    std::vector<std::string> lines() const;
    bool hasButton() const { return !buttonLabel_.empty(); }
    const std::string& buttonLabel() const { return buttonLabel_; }

    void setView(std::shared_ptr<View> view);

  private:
    bool shown_ = false;
    bool notice_ = false;
    std::string message_;
    std::string buttonLabel_;
    std::function<void()> handler_;
    std::shared_ptr<View> view_;
};
