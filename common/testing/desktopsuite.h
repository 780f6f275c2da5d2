// The desktop suite every program's tst_desktop instantiates: the checks of
// desktoptest.h as test functions, each on a fresh window of the program.
// The program gives its rows and adds slots of its own (keyboard use):
//
//   class DesktopTest : public desktoptest::SuiteOf<<folder>::TForm1> {
//       Q_OBJECT
//   public:
//       DesktopTest() : SuiteOf("<program>") {}
//   private:
//       void AccessibleRows() const override;  ...
//   private slots:
//       void keyboardPlay();
//   };
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

namespace desktoptest {

class Suite : public QObject {
    Q_OBJECT

public:
    explicit Suite(const char* program) : program_(QString::fromLatin1(program)) {}

protected:
    // A window of the program as at its start.
    virtual std::unique_ptr<QWidget> NewForm() const = 0;
    // The rows of AddAccessible.. (desktoptest.h), of AddDescriptions and of
    // AddText; the number of controls in the window's node.
    virtual void AccessibleRows() const = 0;
    virtual void DescriptionRows() const = 0;
    virtual void TextRows() const = 0;
    virtual int Controls() const = 0;
    // What the state key says on a window as at its start.
    virtual QString StateAtStart() const = 0;

private slots:
    void accessible_data();
    // The tree as the rows give it; every field's name is its own, not
    // taken from a label nearby.
    void accessible();
    void descriptions_data();
    void descriptions();
    void windowNode();

    void scale();
    void fitsTheScreen();
    void captionsFit();
    void noOverlap();
    void longestTexts_data();
    void longestTexts();

    void programIcon();
    void desktopEntry();
    // The state key says the state wherever the focus is, and changes no
    // text, enabled flag, tick or focus.
    void stateKey();

private:
    QString program_;
};

// The suite on windows of the class Form, each with a state of its own.
template <class Form>
class SuiteOf : public Suite {
public:
    using Suite::Suite;

protected:
    std::unique_ptr<QWidget> NewForm() const override { return std::make_unique<Form>(); }
};

} // namespace desktoptest
