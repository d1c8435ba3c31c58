/*
 * One frameless modal dialog serves every message and every choice. PrepareMessage or
 * PrepareChoice lays out the panel, label, options and buttons for the text, and Run then shows
 * the dialog modally or hands it to the test answer. The button handlers end it with 1, 2 or ten
 * times the chosen option's number. The yellow panel sits 5 pixels inside a navy dialog, which
 * leaves a navy border.
 */
#include "ShowMsg.h"

#include "AppGlobals.h"
#include "FontScheme.h"
#include "ProgramColours.h"
#include "QtText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>

TfrmShowMsg* frmShowMsg = nullptr;
std::array<QString, 5> ChoiceOptions;
int32_t ChoiceResult = 0;

namespace {

// Set by SetMessageFormAnswer; while it holds a function, Run calls that function in place of the
// modal loop.
MessageFormAnswer Answer;

constexpr int LabelLeft = 20;
constexpr int LabelTop = 19;
constexpr int GroupLeft = 20;

// Messages break lines with LF then CR; the label needs plain line feeds.
QString DisplayText(QString text)
{
    // Example: "A\n\r\n\rB" becomes "A\n\nB", and any CR still left is then dropped.
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.remove(QLatin1Char('\r'));
    return text;
}

int NaturalWidth(const QLabel* label)
{
    // The text is measured in a box far larger than any message, so only its own line breaks shape
    // it; the result is the width of the longest line.
    return label->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, label->text()).width();
}

int NaturalHeight(const QLabel* label)
{
    // A wrapped label's height depends on its width, so that width must be set before this call.
    if (label->wordWrap())
        return label->heightForWidth(label->width());
    return label->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, label->text()).height();
}

void CentreOnMainWindow(QWidget* form)
{
    if (!MainWindow)
        return;
    const QRect main = MainWindow->frameGeometry();
    form->move(main.left() + (main.width() - form->width()) / 2, main.top() + (main.height() - form->height()) / 2);
}

// The form stands above every window of the program. A window kept above the others (Quick
// Hints on a desktop with a panel) would cover it: the form is kept above too, and belongs to
// that window, which window managers keep beneath the windows that belong to it.
void StandAboveProgramWindows(QWidget* form)
{
    QWidget* owner = MainWindow;
    // The last visible stay-on-top window in the list becomes the owner; with none, the main
    // window owns the form.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != form && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            owner = window;
    const bool onTop = owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Changing a shown widget's window flags hides it in Qt, so the flag is touched only when it
    // has to change.
    if (onTop != form->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        form->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Creates the native window now so that windowHandle() is not null below.
    form->winId();
    if (owner && owner->windowHandle())
        form->windowHandle()->setTransientParent(owner->windowHandle());
}

int Run(TfrmShowMsg* form)
{
    // Undoes the last override cursor set, so the user gets the normal pointer while the form
    // waits.
    QApplication::restoreOverrideCursor();
    if (Answer) {
        // The result starts at 0, so an answer that presses no button returns 0.
        form->setResult(0);
        Answer(*form);
        return form->result();
    }
    StandAboveProgramWindows(form);
    return form->exec();
}

}  // namespace

TfrmShowMsg::TfrmShowMsg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("frmShowMsg");
    setModal(true);
    UseProgramColours(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BlueHigh(ColorNavy));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    PanelMsg = new QFrame(this);
    PanelMsg->setObjectName("PanelMsg");
    PanelMsg->setAutoFillBackground(true);
    QPalette panel = PanelMsg->palette();
    panel.setColor(QPalette::Window, QColor(Qt::yellow));
    panel.setColor(QPalette::WindowText, QColor(Qt::black));
    PanelMsg->setPalette(panel);

    lblMessage = new QLabel(PanelMsg);
    lblMessage->setObjectName("lblMessage");
    lblMessage->move(LabelLeft, LabelTop);

    rgMessages = new QGroupBox(" Please select your preferred option and then press 'O.K.'", PanelMsg);
    rgMessages->setObjectName("rgMessages");
    auto* layout = new QVBoxLayout(rgMessages);
    // The group numbers the options 0 to 4; ChosenOption returns these ids and bnOKClick turns
    // them into 10 to 50.
    OptionGroup = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        Options[i] = new QRadioButton(rgMessages);
        layout->addWidget(Options[i]);
        OptionGroup->addButton(Options[i], i);
    }
    layout->addStretch();
    connect(OptionGroup, &QButtonGroup::idClicked, this, [this] { rgMessagesClick(); });

    lblNoOptionSelected = new QLabel("No option selected : Please select an option and then press O.K.", PanelMsg);
    lblNoOptionSelected->setObjectName("lblNoOptionSelected");
    QPalette warn = lblNoOptionSelected->palette();
    warn.setColor(QPalette::WindowText, QColor(Qt::red));
    lblNoOptionSelected->setPalette(warn);

    // This label is never shown; its width after adjustSize sets the width of the option group in
    // PrepareChoice.
    lblTest = new QLabel("xxPlease select your preferred option and then press 'O.K. xxxxxxxxxxxxxxxx'", PanelMsg);
    lblTest->setVisible(false);

    bnOK = new QPushButton("O.K.", PanelMsg);
    bnOK->setObjectName("bnOK");
    bnOK->resize(110, 33);
    bnCancel = new QPushButton("Cancel", PanelMsg);
    bnCancel->setObjectName("bnCancel");
    bnCancel->resize(110, 33);
    connect(bnOK, &QPushButton::clicked, this, [this] { bnOKClick(); });
    connect(bnCancel, &QPushButton::clicked, this, [this] { bnCancelClick(); });
}

int TfrmShowMsg::ChosenOption() const
{
    return OptionGroup->checkedId();
}

void TfrmShowMsg::bnOKClick()
{
    QApplication::restoreOverrideCursor();
    // A hidden option group means the form shows a message, and O.K. answers it with 1.
    if (rgMessages->isHidden()) {
        done(1);
        return;
    }
    const int chosen = ChosenOption();
    if (chosen >= 0) {
        // Example: the third option, id 2, closes the form with 30.
        done((chosen + 1) * 10);
        return;
    }
    // With no option chosen, the form stays open.
    lblNoOptionSelected->show();
}

void TfrmShowMsg::bnCancelClick()
{
    QApplication::restoreOverrideCursor();
    done(2);
}

void TfrmShowMsg::reject()
{
    if (rgMessages->isHidden())
        QDialog::reject();
}

void TfrmShowMsg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The form is raised and activated each time it shows, so it takes the keys above the
    // program's other windows.
    raise();
    activateWindow();
}

void TfrmShowMsg::rgMessagesClick()
{
    lblNoOptionSelected->hide();
}

void TfrmShowMsg::PrepareMessage(const QString& text, uint8_t kind)
{
    PanelMsg->setFont(MakeFont(FontScheme.Main));
    PanelMsg->show();
    rgMessages->hide();
    lblNoOptionSelected->hide();
    setWindowTitle(QString());

    lblMessage->setWordWrap(false);
    lblMessage->setText(DisplayText(text));
    lblMessage->move(LabelLeft, LabelTop);
    // Example: a label 300 pixels wide gives w = 340 and the minimum panel of 400, with the label
    // centred at x = 50. Any w over 600 gets a 650 panel and a 610-pixel label that wraps.
    int labelWidth = NaturalWidth(lblMessage);
    const int w = 2 * LabelLeft + labelWidth;
    int panelWidth;
    if (w > 600) {
        panelWidth = 650;
        labelWidth = 650 - 2 * LabelLeft;
        lblMessage->setWordWrap(true);
    } else {
        panelWidth = std::max(w, 400);
    }
    // The width is set first so that NaturalHeight, on a wrapping label, measures at the final
    // width.
    lblMessage->resize(labelWidth, 10);
    lblMessage->resize(labelWidth, NaturalHeight(lblMessage));
    const int formWidth = panelWidth + 10;
    lblMessage->move((panelWidth - labelWidth) / 2, LabelTop);

    const int okTop = lblMessage->y() + lblMessage->height() + 20;
    // The panel ends 8 pixels below O.K., and the form adds 5 pixels on every side.
    const int panelHeight = okTop + bnOK->height() + 8;
    PanelMsg->setGeometry(5, 5, panelWidth, panelHeight);
    setFixedSize(formWidth, panelHeight + 10);

    if (kind == 2) {
        // Three equal gaps share the room the two buttons leave: a 400 panel gives (400 - 220) / 3
        // = 60, so Cancel sits at 60 and O.K. at 230.
        const int cancelLeft = (panelWidth - bnCancel->width() - bnOK->width()) / 3;
        bnCancel->move(cancelLeft, okTop);
        bnOK->move(2 * cancelLeft + bnCancel->width(), okTop);
        bnCancel->show();
    } else {
        bnOK->move((panelWidth - bnOK->width()) / 2, okTop);
        bnCancel->hide();
    }
    bnOK->setText("O.K.");
    bnCancel->setText("Cancel");
    CentreOnMainWindow(this);
}

void TfrmShowMsg::PrepareChoice(const QString& heading, int count, const std::array<QString, 5>& options)
{
    // A count outside 1..5 is pulled in, so 0 shows one option and 9 shows five.
    count = std::clamp(count, 1, 5);
    PanelMsg->setFont(MakeFont(FontScheme.Main));
    PanelMsg->show();
    rgMessages->show();
    lblNoOptionSelected->hide();
    lblMessage->setText(DisplayText(heading));

    // An exclusive group will not uncheck its checked button, so exclusivity is dropped while
    // every option is cleared and restored afterwards.
    OptionGroup->setExclusive(false);
    for (int i = 0; i < 5; ++i) {
        Options[i]->setChecked(false);
        Options[i]->setText(i < count ? options[i] : QString());
        Options[i]->setVisible(i < count);
    }
    OptionGroup->setExclusive(true);

    lblTest->adjustSize();
    const int groupWidth = lblTest->width();
    // The label and the group both span the panel less 20 pixels on each side, and the label does
    // not wrap.
    const int panelWidth = groupWidth + 2 * GroupLeft;
    lblMessage->setWordWrap(false);
    lblMessage->setGeometry(LabelLeft, LabelTop, panelWidth - 2 * LabelLeft, 10);
    lblMessage->resize(lblMessage->width(), NaturalHeight(lblMessage));
    const int formWidth = panelWidth + 10;

    // The group's height follows the option count, from 110 pixels for one option to 230 for five.
    static constexpr int GroupHeights[] = {110, 150, 170, 200, 230};
    const int groupTop = lblMessage->y() + lblMessage->height() + 10;
    rgMessages->setGeometry(GroupLeft, groupTop, groupWidth, GroupHeights[count - 1]);

    lblNoOptionSelected->adjustSize();
    // Room for the warning is kept below the group even while the warning is hidden, so the form
    // keeps its size when it appears.
    lblNoOptionSelected->move(GroupLeft, groupTop + rgMessages->height() + 10);
    const int okTop = lblNoOptionSelected->y() + lblNoOptionSelected->height() + 10;
    bnOK->move((panelWidth - bnOK->width()) / 2, okTop);
    const int panelHeight = okTop + bnOK->height() + 8;
    PanelMsg->setGeometry(5, 5, panelWidth, panelHeight);
    setFixedSize(formWidth, panelHeight + 10);

    bnCancel->hide();
    bnOK->setText("O.K.");
    CentreOnMainWindow(this);
}

int ShowMessageForm(TfrmShowMsg* form, const QString& text, uint8_t kind)
{
    // A message also needs FormsReady, while a choice needs only a form; in both cases showing
    // nothing returns 0.
    if (!FormsReady || !form)
        return 0;
    form->PrepareMessage(text, kind);
    return Run(form);
}

int ShowChoiceForm(TfrmShowMsg* form, const QString& heading, int count, const std::array<QString, 5>& options)
{
    if (!form)
        return 0;
    form->PrepareChoice(heading, count, options);
    return Run(form);
}

void SetMessageFormAnswer(MessageFormAnswer answer)
{
    // An empty function puts the form back to running modally.
    Answer = std::move(answer);
}
