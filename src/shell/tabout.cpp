/*
 * Builds the about dialog in code and gives each label and the button the object name its language
 * text is applied by. FormCreate then replaces the built-in English texts when a language file is
 * given. Without one, Label1, Label8 and Label9 stay empty and the others keep their English. The
 * discussion-page label acts as a link: an event filter turns a mouse release on it into a call of
 * the opener the main window sets.
 */
#include "tabout.h"

#include "dialogframe.h"
#include "lang_interface.h"

#include "config/inifile.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// Plain text format keeps a caption or an address from being read as rich text.
static QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

TAbout::TAbout(
    const IniFile *lang, const QString &selfVersion, const QUrl &discussionPage, QWidget *parent)
    : QDialog(parent, DialogFrame::kFixedSize)
    , m_discussionPage(discussionPage)
{
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(QPixmap(QStringLiteral(":/icons/plindor.png")));
    image->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto *title = namedLabel("Label2", QStringLiteral("Plindor"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *label3 = namedLabel("Label3", QStringLiteral("Plindor - ") + selfVersion, this);
    auto *label1 = namedLabel("Label1", QString(), this);
    auto *developers = namedLabel("Label5", QStringLiteral("The Plindor developers"), this);
    // An empty URL gives an empty address, which hides the link label. The label is still built
    // and laid out either way.
    const QString address = m_discussionPage.toString();
    auto *label4 = namedLabel("Label4", address, this);
    if (address.isEmpty())
        label4->hide();

    label4->setCursor(Qt::PointingHandCursor);
    label4->setToolTip(address);
    QFont linkFont = label4->font();
    linkFont.setUnderline(true);
    label4->setFont(linkFont);
    QPalette linkPalette = label4->palette();
    // The palette's Link colour used as the text colour, together with the underline, makes the
    // plain label look like a link.
    linkPalette.setColor(QPalette::WindowText, linkPalette.color(QPalette::Link));
    label4->setPalette(linkPalette);
    auto *label9 = namedLabel("Label9", QString(), this);
    auto *pickerCredit
        = namedLabel("Label10", QStringLiteral("The Plindor developers, with Qt"), this);
    auto *label8 = namedLabel("Label8", QString(), this);
    auto *memo1 = new QPlainTextEdit(this);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setReadOnly(true);
    // The note sends the player to the discussion page only when the build
    // has one.
    memo1->setPlainText(m_discussionPage.isEmpty()
            ? QStringLiteral("Plindor is free software made by volunteers.\n"
                             "It asks for no donations: report problems and ideas.")
            : QStringLiteral("Plindor is free software made by volunteers.\n"
                             "It asks for no donations: report problems and ideas on the "
                             "discussion page."));
    memo1->setFixedSize(380, 84); // room for the note in either language

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *bitBtn1 = buttons->addButton(QDialogButtonBox::Ok);
    bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1->setDefault(true);
    connect(bitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(label3);
    texts->addSpacing(10);
    texts->addWidget(label1);
    texts->addWidget(developers);
    texts->addSpacing(6);
    texts->addWidget(label4);
    texts->addSpacing(6);
    texts->addWidget(label9);
    texts->addWidget(pickerCredit);
    texts->addSpacing(6);
    texts->addWidget(label8);
    texts->addWidget(memo1);
    auto *body = new QHBoxLayout;
    body->addWidget(image, 0, Qt::AlignTop);
    body->addSpacing(12);
    body->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    label4->installEventFilter(this);
    setWindowTitle(QStringLiteral("Plindor"));
    // Runs last, after every named child exists, because the texts are applied to children found
    // by their object names.
    FormCreate(lang, selfVersion);
}

void TAbout::FormCreate(const IniFile *lang, const QString &selfVersion)
{
    if (!lang)
        return;
    LangInterface::ApplyLangToAbout(this, *lang, selfVersion, m_discussionPage.toString());
    // The credits and the note below them read in the player's language too.
    const QString info = QStringLiteral("info");
    // Each of these names was created in the constructor, so each lookup finds its widget.
    findChild<QLabel *>(QStringLiteral("Label5"))
        ->setText(lang->readString(info, QStringLiteral("Credits")));
    findChild<QLabel *>(QStringLiteral("Label10"))
        ->setText(lang->readString(info, QStringLiteral("ColorPickDialogCredits")));
    // The key follows the same rule as the English note: DonateTextNoLink when the build has no
    // discussion page.
    findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
        ->setPlainText(lang->readString(info,
            m_discussionPage.isEmpty() ? QStringLiteral("DonateTextNoLink")
                                       : QStringLiteral("DonateText")));
}

void TAbout::setLinkOpener(std::function<void(const QUrl &)> open)
{
    m_openLink = std::move(open);
}

void TAbout::Label4Click()
{
    // Needs both an opener and an address; a click before setLinkOpener does nothing.
    if (m_openLink && !m_discussionPage.isEmpty())
        m_openLink(m_discussionPage);
}

bool TAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The name check sends any other object's events to the default handling. The release is
    // consumed, so the label gets no release event of its own.
    if (watched->objectName() == QLatin1String("Label4")
        && event->type() == QEvent::MouseButtonRelease) {
        Label4Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
