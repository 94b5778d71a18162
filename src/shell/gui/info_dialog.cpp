/*
 * Builds the program information dialog. It shows the name and version in bold, the program date,
 * and a list of link labels that open in the default application. Links whose address is a
 * placeholder are left out. Help and update buttons are shown only when a local manual or a real
 * version page exists.
 */
#include "shell/gui/info_dialog.h"

#include "exec/shell_open.h"
#include "session/gui/form_hook.h"
#include "session/session.h"
#include "shell/menu_actions.h"
#include "shell/product_links.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* link(const QString& text, const QString& address, QWidget* parent)
{
    // Address and text are both HTML-escaped, so characters such as '&' or '"' cannot break the
    // anchor markup.
    auto* label =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), text.toHtmlEscaped()), parent);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With parent as context, the connection ends when the dialog is destroyed.
    QObject::connect(label, &QLabel::linkActivated, parent, [](const QString& url) { OpenWithDefaultApp(url); });
    return label;
}
}  // namespace

TInfoDialog::TInfoDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TInfoDialog"));
    setWindowTitle(tr("Programminformationen"));
    auto* layout = new QVBoxLayout(this);
    // productname and the version come from the shared shell state, so they match the report mail
    // and the update address.
    auto* name = new QLabel(productname + QStringLiteral(" Version ") + shell().programversion, this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    layout->addWidget(new QLabel(QStringLiteral("(") + shell().programdate + QStringLiteral(")"), this));
    layout->addSpacing(8);
    const QList<std::pair<QString, QString>> links = {
        {tr("Webseite"), productlinks::website},
        {tr("Spenden"), productlinks::donation},
        {tr("Datenschutzerklärung"), productlinks::privacy},
        {tr("Support: ") + productlinks::supportMail, QStringLiteral("mailto:") + productlinks::supportMail},
    };
    // Filtering here means an unset address yields no label at all, not a dead link.
    for (const auto& [text, address] : links)
        if (!productlinks::isPlaceholder(address))
            layout->addWidget(link(text, address, this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* help = buttons->addButton(tr("Hilfe"), QDialogButtonBox::HelpRole);
    QPushButton* update = buttons->addButton(tr("auf Update prüfen"), QDialogButtonBox::ActionRole);
    help->setObjectName(QStringLiteral("help"));
    update->setObjectName(QStringLiteral("update"));
    // Help appears only when a local manual path is known; openManual is then called on click.
    help->setVisible(!localManual().isEmpty());
    // The same address is built again on click, so visibility and target both come from
    // updateCheckUrl.
    update->setVisible(!productlinks::isPlaceholder(updateCheckUrl()));
    connect(help, &QPushButton::clicked, this, [] { openManual(); });
    connect(update, &QPushButton::clicked, this, [] { OpenWithDefaultApp(updateCheckUrl()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    TFormHook::hook(this);
}

QString TInfoDialog::updateCheckUrl()
{
    // Only the text before the first space is appended; a version without a space is used whole.
    return productlinks::versionPage + shell().programversion.section(QLatin1Char(' '), 0, 0);
}
