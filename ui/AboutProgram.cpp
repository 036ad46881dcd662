/*
 * Builds the About window: a fixed layout of an Ok button, a wrapped text and a picture, placed by
 * converting stored twips to pixels. The picture is chosen once, for the device pixel ratio at
 * construction. The child widgets belong to the window and go with it.
 */
#include "AboutProgram.h"

#include "AboutPicture.h"
#include "Art.h"
#include "CommandButton.h"
#include "ObjectNames.h"
#include "WindowGeometry.h"

#include <QLabel>

namespace murmurine {

namespace {

const QColor background(128, 128, 255);
const QColor labelText(255, 255, 255);

} // namespace

AboutProgram::AboutProgram(QWidget* parent)
    : ProgramWindow(QString::fromLatin1(objectName::aboutWindow), tr("About This Program"),
                    sizeFromTwips(aboutWindowGeometry.clientArea), background, parent),
      okButton_(new CommandButton(tr("Ok"), this)), text_(new QLabel(this)),
      picture_(new AboutPicture(art::aboutPicture(devicePixelRatioF()), this)) {
    // Closing destroys the window, so it must be created with new, and no plain pointer to it may
    // be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    okButton_->setObjectName(QString::fromLatin1(objectName::okButton));
    okButton_->setGeometry(rectFromTwips(aboutWindowGeometry.okButton));
    okButton_->setAccessibleDescription(tr("Close the About window"));
    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);

    text_->setObjectName(QString::fromLatin1(objectName::aboutText));
    text_->setGeometry(rectFromTwips(aboutWindowGeometry.text));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The literal is also the key for translations, so any change to it, even to the double space,
    // loses the existing ones.
    text_->setText(tr(
        "Murmurine will generate a dovelet saying that you can put on a greeting card,  or send "
        "to your lover. You can also copy the saying to the Windows clip board, where you can "
        "paste it into any Windows Program, like chat or e-mail. If you get tired of the same old "
        "Dovelets phrases, you can also Scramble the current saying randomly get a completely "
        "new and different meaning! Sometimes it makes some sense and other times it does not! "
        "Sometimes is just plain whacky! Good luck and enjoy!"));

    // The picture keeps its own size; its corner sits just outside the
    // window, so the top and left borders are cut off.
    picture_->setObjectName(QString::fromLatin1(objectName::aboutPicture));
    // sizeHint() counts device-independent pixels plus the frame: a pixmap 200 pixels wide at
    // ratio 2 gives 100 + 2 = 102.
    picture_->setGeometry(QRect(pointFromTwips(aboutWindowGeometry.picture), picture_->sizeHint()));

    // WindowText is the palette role a QLabel draws its text in.
    colours().fix(*text_, QPalette::WindowText, labelText);

    okButton_->setFocus();
}

} // namespace murmurine
