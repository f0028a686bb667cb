#include "form1.h"

#include "accessiblefactory.h"
#include "announcer.h"
#include "contraststyle.h"
#include "exercises.h"
#include "failure.h"
#include "failurereport.h"
#include "focusring.h"
#include "highcontrast.h"
#include "numberprompt.h"
#include "outputpane.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace valtrena {

namespace {

// Positions and sizes in twips, 15 to a logical pixel.
struct Twips {
    int left, top, width, height;
    QRect toPixels() const { return {left / 15, top / 15, width / 15, height / 15}; }
};

struct ExerciseButton {
    const char *name;
    const char *caption;
    Twips geometry;
    void (*exercise)(Console &);
};

// In tab order.
const ExerciseButton exerciseButtons[] = {
    {"cmdEj1", "1: Primo", {120, 360, 1575, 375}, primeTest},
    {"cmdEj2", "2: Cuadrado", {120, 960, 1575, 375}, squaresUntilZero},
    {"cmdEj3", "3: Suma pares", {120, 1560, 1575, 375}, sumOfEvens},
    {"cmdEj4", "4: Tabla multiplicar", {1920, 360, 1695, 375}, multiplicationTable},
    {"cmdEj5", "5: Número dígitos", {1920, 960, 1695, 375}, digitCount},
};
constexpr Twips paneGeometry{3960, 120, 2775, 2175};
constexpr Twips exitGeometry{1920, 1560, 1695, 375};
constexpr Twips clientSize{0, 0, 6900, 2475};

// The classic size for such a window; at 9 pt "4: Tabla multiplicar" would
// not fit its button.
constexpr int fontPointSize = 8;

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, Twips geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry.toPixels());
    // Return and Enter press the focused button, as Space does; the window
    // still has no default button.
    button->setAutoDefault(true);
    return button;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleFactory();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Valtrena For, While y Do-Loop"));
    QFont windowFont = font();
    windowFont.setPointSize(fontPointSize);
    setFont(windowFont);
    setFixedSize(clientSize.toPixels().size());

    // Created in tab order: the five exercises, the pane, then "Salir".
    for (const ExerciseButton &row : exerciseButtons) {
        QPushButton *button =
            addButton(this, row.name, QString::fromUtf8(row.caption), row.geometry);
        connect(button, &QPushButton::clicked, this, [this, &row] { run(row.exercise); });
    }
    m_pctRes = new OutputPane(this);
    m_pctRes->setObjectName(QStringLiteral("pctRes"));
    m_pctRes->setGeometry(paneGeometry.toPixels());
    m_announcer = new Announcer(this);
    connect(m_pctRes, &OutputPane::linePrinted, m_announcer, &Announcer::queue);
    QPushButton *exit = addButton(this, "cmdSalir", QStringLiteral("Salir"), exitGeometry);
    connect(exit, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
    applyContrastStyle();
}

Form1::~Form1() = default;

void Form1::setHighContrast(bool on)
{
    m_contrastStyle->setHighContrast(on);
    applyHighContrastPalette(on);
    update();
}

// This window's controls only: the question and the failure box keep the
// desktop's style untouched.
void Form1::applyContrastStyle()
{
    m_contrastStyle = new ContrastStyle(this);
    const auto controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls)
        control->setStyle(m_contrastStyle);
    new FocusRing(this, m_contrastStyle);
}

void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Made after the first frame, the first question's dialog does not
    // delay it.
    if (!m_nextPrompt)
        prepareNextPrompt();
}

void Form1::run(Exercise exercise)
{
    try {
        exercise(*this);
        m_announcer->announce();
    } catch (const Failure &failure) {
        m_announcer->announceBeforeDialog();
        reportFailure(this, failure, m_pctRes);
        QCoreApplication::exit(1);
    }
}

void Form1::clear()
{
    m_pctRes->clear();
}

void Form1::printLine(const QString &line)
{
    m_pctRes->printLine(line);
}

void Form1::printInteger(Integer value)
{
    m_pctRes->printInteger(value);
}

QString Form1::askText(const QString &prompt)
{
    // What the last answer printed is heard before the next question.
    m_announcer->announceBeforeDialog();
    std::unique_ptr<NumberPrompt> dialog = std::move(m_nextPrompt);
    if (!dialog)
        dialog = std::make_unique<NumberPrompt>(this);
    prepareNextPrompt();
    return dialog->ask(prompt, m_pctRes);
}

void Form1::prepareNextPrompt()
{
    // A dialog's window costs Qt a millisecond or two to make: made while the
    // program waits for the user, even the first question opens at once.
    QTimer::singleShot(0, this, [this] {
        if (!m_nextPrompt)
            m_nextPrompt = std::make_unique<NumberPrompt>(this);
    });
}

} // namespace valtrena
