#include "ui/TForm1.h"

#include "conversion/NumberText.h"
#include "platform/accessibility/Accessibility.h"

namespace zelvano {

TForm1* Form1 = nullptr;
std::int32_t CurrentValue = 0;

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    Button1->OnClick = [this](QObject* sender) {
        Button1Click(sender);
        // The focus stays on the button; a screen-reader user hears the results all the same.
        Accessibility::Announce(*this, Label2->text() + QLatin1Char(' ') + Edit2->text() +
                                           QStringLiteral(", ") + Label3->text() + QLatin1Char(' ') +
                                           Edit3->text());
    };
}

void TForm1::Button1Click(QObject* /*sender*/)
{
    const QString text = Edit1->text();
    CurrentValue = ParseIntegerText(text.toStdString());
    Edit2->setText(QString::fromStdString(FormatHexText(CurrentValue, 5)));
    Edit3->setText(QString::fromStdString(FormatBinaryText(CurrentValue)));
}

} // namespace zelvano
