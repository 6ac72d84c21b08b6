#include "About.h"

#include "Application.h"
#include "Controls.h"
#include "Placement.h"
#include "unit2.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

#include <chrono>

const WhenWanted<TAboutBox> AboutBox;

TStarField::TStarField(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStarField::resizeEvent(QResizeEvent *)
{
    fit();
}

void TStarField::fit()
{
    if (picture_.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(Qt::black);
    QPainter(&resized).drawImage(0, 0, picture_);
    picture_ = resized;
}

QImage TStarField::Picture()
{
    fit();
    return picture_;
}

void TStarField::SetPixel(int x, int y, const QColor &colour)
{
    fit();
    if (!picture_.rect().contains(x, y))
        return;
    picture_.setPixel(x, y, colour.rgb());
    update(x, y, 1, 1);
}

void TStarField::Clear()
{
    fit();
    picture_.fill(Qt::black);
    update();
}

void TStarField::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

QColor ColourOfValue(std::uint32_t value, const QPalette &palette)
{
    if (!(value & 0x80000000u))
        return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
    // The desktop's colour scheme, by the indices desktop schemes have long
    // used for it; an index that names nothing is black.
    using P = QPalette;
    struct Entry {
        P::ColorGroup group;
        P::ColorRole role;
    };
    static const Entry kScheme[] = {
        {P::Active, P::Mid},             // 0  scroll bar
        {P::Active, P::Dark},            // 1  desktop
        {P::Active, P::Highlight},       // 2  active caption
        {P::Inactive, P::Highlight},     // 3  inactive caption
        {P::Active, P::Window},          // 4  menu
        {P::Active, P::Base},            // 5  window background
        {P::Active, P::Shadow},          // 6  window frame
        {P::Active, P::WindowText},      // 7  menu text
        {P::Active, P::Text},            // 8  window text
        {P::Active, P::HighlightedText}, // 9  caption text
        {P::Active, P::Button},          // 10 active border
        {P::Inactive, P::Button},        // 11 inactive border
        {P::Active, P::Mid},             // 12 application workspace
        {P::Active, P::Highlight},       // 13 highlight
        {P::Active, P::HighlightedText}, // 14 highlighted text
        {P::Active, P::Button},          // 15 button face
        {P::Active, P::Dark},            // 16 button shadow
        {P::Disabled, P::Text},          // 17 grey text
        {P::Active, P::ButtonText},      // 18 button text
        {P::Inactive, P::HighlightedText}, // 19 inactive caption text
        {P::Active, P::Light},           // 20 button highlight
        {P::Active, P::Shadow},          // 21 3-D dark shadow
        {P::Active, P::Midlight},        // 22 3-D light
        {P::Active, P::ToolTipText},     // 23 tooltip text
        {P::Active, P::ToolTipBase},     // 24 tooltip background
    };
    const unsigned index = value & 0xff;
    if (index < std::size(kScheme))
        return palette.color(kScheme[index].group, kScheme[index].role);
    switch (index) {
    case 26: return palette.color(P::Active, P::Link);        // hot-tracked item
    case 27: return palette.color(P::Active, P::Highlight);   // active caption gradient
    case 28: return palette.color(P::Inactive, P::Highlight); // inactive caption gradient
    case 29: return palette.color(P::Active, P::Highlight);   // menu highlight
    case 30: return palette.color(P::Active, P::Window);      // menu bar
    default: return Qt::black;
    }
}

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent), Timer1(new QTimer(this)), Timer2(new QTimer(this))
{
    WhenWanted<TAboutBox>::built(this);
    SetUpForm(this, [this] { setupUi(this); });
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(10);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Handle([&] { Timer1Timer(Timer1); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { Handle([&] { Timer2Timer(Timer2); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Handle([&] { Button1Click(Button1); }); });
    new TOuterPlacement(this, QSize(), TOuterPlacement::KeepLastPlace);
    FormCreate(this);
}

TAboutBox::~TAboutBox()
{
    WhenWanted<TAboutBox>::gone(this);
}

void TAboutBox::FormCreate(QObject *)
{
    random_.seed(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    Label1->move(Panel1->width(), Panel1->height() / 2);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow(this);
}

void TAboutBox::chooseCreditFace()
{
    // The script face where installed, else a script face of the system's,
    // else the form's face in italic, at the form's size. Looked up at the
    // first showing: the list of the system's faces costs time at start-up.
    if (faceChosen_)
        return;
    faceChosen_ = true;
    QFont credit = Label1->font();
    const QStringList families = QFontDatabase::families();
    for (const char *face : {"Viner Hand ITC", "Dancing Script"}) {
        if (families.contains(face)) {
            credit.setFamily(face);
            break;
        }
    }
    Label1->setFont(credit);
    Label1->adjustSize();
}

void TAboutBox::FormShow(QObject *)
{
    chooseCreditFace();
    // Nothing remembers the stars: each showing starts from a black field.
    Panel1->Clear();
    Timer1->start();
    Timer2->start();
}

void TAboutBox::done(int result)
{
    // Every way of closing ends here: OK, Enter, the close box, the system menu.
    FormClose(this);
    QDialog::done(result);
}

void TAboutBox::FormClose(QObject *)
{
    Timer1->stop();
    Timer2->stop();
}

void TAboutBox::Timer1Timer(QObject *)
{
    for (int i = 0; i < 10; ++i) {
        if (Panel1->width() <= 0 || Panel1->height() <= 0)
            return;
        const std::uint32_t colour = random_();
        const int y = std::uniform_int_distribution<int>(0, Panel1->height() - 1)(random_);
        const int x = std::uniform_int_distribution<int>(0, Panel1->width() - 1)(random_);
        Panel1->SetPixel(x, y, ColourOfValue(colour, QGuiApplication::palette()));
    }
}

void TAboutBox::Timer2Timer(QObject *)
{
    // Once its right edge is more than 5 pixels past the field's left edge,
    // the line starts again from the field's width.
    if (Label1->x() < Panel1->x() - Label1->width() - 5)
        Label1->move(Panel1->width(), Label1->y());
    Label1->move(Label1->x() - 4, Label1->y());
}

void TAboutBox::Button1Click(QObject *)
{
    done(mrCancel);
}

void TAboutBox::reject()
{
    done(mrCancel);
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape does nothing.
    if (IsPlainEscape(event))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}
