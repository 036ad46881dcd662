#include "AboutProgram.h"

#include "AboutPicture.h"
#include "Art.h"
#include "CommandButton.h"
#include "WindowGeometry.h"

#include <QLabel>

namespace murmurine {

namespace {

const QColor background(128, 128, 255);
const QColor labelText(255, 255, 255);

} // namespace

AboutProgram::AboutProgram(QWidget* parent)
    : ProgramWindow(QStringLiteral("AboutProgram"), tr("About This Program"),
                    sizeFromTwips(AboutProgramGeometry.clientArea), background, parent),
      Command1(new CommandButton(tr("Ok"), this)), Label1(new QLabel(this)),
      Image1(new AboutPicture(art::aboutPicture(devicePixelRatioF()), this)) {
    setAttribute(Qt::WA_DeleteOnClose);

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(rectFromTwips(AboutProgramGeometry.Command1));
    Command1->setAccessibleDescription(tr("Close the About window"));
    connect(Command1, &QPushButton::clicked, this, &AboutProgram::Command1_Click);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectFromTwips(AboutProgramGeometry.Label1));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The picture keeps its own size; its corner sits just outside the
    // window, so the top and left borders are cut off.
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(pointFromTwips(AboutProgramGeometry.Image1), Image1->sizeHint()));

    colours().fix(*Label1, QPalette::WindowText, labelText);

    Command1->setFocus();
    Form_Load();
}

void AboutProgram::Form_Load() {
    Label1->setText(tr(
        "Murmurine will generate a dovelet saying that you can put on a greeting card,  or send "
        "to your lover. You can also copy the saying to the Windows clip board, where you can "
        "paste it into any Windows Program, like chat or e-mail. If you get tired of the same old "
        "Dovelets phrases, you can also Scramble the current saying randomly get a completely "
        "new and different meaning! Sometimes it makes some sense and other times it does not! "
        "Sometimes is just plain whacky! Good luck and enjoy!"));
}

void AboutProgram::Command1_Click() {
    close();
}

} // namespace murmurine
