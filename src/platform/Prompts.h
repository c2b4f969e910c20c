#pragma once
#include <QString>
#include <optional>

// Every modal question and message of the program goes through this interface, so tests can
// answer them in order and read back the exact wording.
namespace skev {

enum class Buttons { Ok, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Yes, No, Cancel, Retry };

// The answer of a box closed without a choice: acknowledged, declined or cancelled, whatever
// changes least.
Answer leastChangingAnswer(Buttons buttons);

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer ask(const QString& text, const QString& title = QString(),
                       Buttons buttons = Buttons::Ok, Icon icon = Icon::None) = 0;
    // The file-open dialog: initial folder (a program path) and pattern ("*.log");
    // nullopt when the crew cancels.
    virtual std::optional<QString> openFile(const QString& folder, const QString& pattern) = 0;

    void message(const QString& text, const QString& title = QString()) { ask(text, title); }
};

}  // namespace skev
