/*
 * Builds the instructions text as a list of paragraphs and joins them with fw::Chr(13).
 */
#include "auxwindows/InstructionsText.h"

#include "framework/Text.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace auxwindows {

QString instructionsText() {
    // There are 13 entries, seven with text and six empty. Each empty entry sits between two
    // texts, so the join puts two separators in a row there and leaves a blank line between
    // paragraphs.
    const QStringList paragraphs{
        u"This app takes the questions of your QuizForge 5.0 database file MQF5.rsd and brings them into "
        u"the 6.0 format: your chapters, questions and terminology are copied into MQF6.sqlite, the database "
        u"file that QuizForge 6.0 and the iPad app QuizPilot 6.0 use."_s,
        QString(),
        u"The location of your MQF5.rsd file is in the following locations:"_s,
        QString(),
        u"Windows: C:\\Users\\Public\\Mossbridge Software\\Tarn4\\Mossbridge QuizForge 5.0\\MQF5.rsd"_s,
        QString(),
        u"macOS: Documents/Mossbridge Data/MQF5.rsd"_s,
        QString(),
        u"Before you convert, copy MQF5.rsd into the folder \"QuizForge 5.0\" that lies beside this app. "
        u"That folder must be on a part of your disk where you are allowed to write files."_s,
        QString(),
        u"When you run the app you can select the chapters you want to be included in the app, or you can "
        u"add "
        u"all the data including the terminology with just one click of the mouse. Your questions will be "
        u"copied to MQF6.sqlite."_s,
        QString(),
        u"This file can then be used with Mossbridge\u2019s iPad app QuizPilot 6.0.  Use iTunes to copy the "
        u"file "
        u"to your iPad.  The iPad database file will be replaced with your new questions."_s,
    };
    // Thirteen entries give 12 separators, and none is added after the last paragraph.
    return paragraphs.join(fw::Chr(13));
}

}  // namespace auxwindows
