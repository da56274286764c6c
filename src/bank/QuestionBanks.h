#pragma once

#include <QString>
#include <QStringList>

namespace bank {

// Where a question bank lies below the application folder, and the key it is encrypted with.
struct BankLocation {
    QString subFolder;
    QString fileName;
    QString key;

    // How messages name the bank: "QuizForge 6.0/MQF6.sqlite".
    QString displayName() const { return subFolder + QLatin1Char('/') + fileName; }
    // The bank's file below an application folder, whether it exists or not.
    QString pathIn(const QString& applicationFolder) const {
        return applicationFolder + QLatin1Char('/') + displayName();
    }
};

// The 5.0 bank of the earlier product generation: only ever read.
inline const BankLocation kQuizForge5Bank{QStringLiteral("QuizForge 5.0"), QStringLiteral("MQF5.rsd"),
                                          QStringLiteral("quietlanterns")};
// The 6.0 bank the conversion writes and the workbench copies from.
inline const BankLocation kQuizForge6Bank{QStringLiteral("QuizForge 6.0"), QStringLiteral("MQF6.sqlite"),
                                          QStringLiteral("marbleK394")};
// The bank handed to the tablet app: same format and key as the 6.0 bank.
inline const BankLocation kTabletBank{QStringLiteral("QuizPilot 6.0"), QStringLiteral("MQF6.sqlite"),
                                      QStringLiteral("marbleK394")};

inline const QString kChaptersTable = QStringLiteral("Chapters");
inline const QString kQuestionsTable = QStringLiteral("Questions");
inline const QString kTermsTable = QStringLiteral("Terms");
inline const QString kSettingsTable = QStringLiteral("Settings2");

// The columns each copy writes. Questions.id is left to the table, Terms.id is copied.
inline const QStringList kChapterColumns{QStringLiteral("Chapter")};
inline const QStringList kQuestionColumns{
    QStringLiteral("Question"), QStringLiteral("Answer"), QStringLiteral("QNUM"),     QStringLiteral("Call"),
    QStringLiteral("A"),        QStringLiteral("B"),      QStringLiteral("C"),        QStringLiteral("D"),
    QStringLiteral("Chapter"),  QStringLiteral("Memo"),   QStringLiteral("Remember"), QStringLiteral("Teach"),
    QStringLiteral("FF")};
inline const QStringList kTermColumns{QStringLiteral("id"), QStringLiteral("terms"), QStringLiteral("def"),
                                      QStringLiteral("chapter")};

// The study state the reset sets back, and the statements that do it, in their order.
inline const QStringList kQuestionStudyColumns{QStringLiteral("X"), QStringLiteral("XX"),
                                               QStringLiteral("Remember")};
inline const QStringList kChapterStatisticsColumns{QStringLiteral("Hours"),      QStringLiteral("Minutes"),
                                                   QStringLiteral("Sessions"),   QStringLiteral("Score"),
                                                   QStringLiteral("Unanswered"), QStringLiteral("Incorrect"),
                                                   QStringLiteral("Correct")};
inline const QStringList kStatisticsResetStatements{
    QStringLiteral("update Questions set X=''"),         QStringLiteral("update Questions set XX=''"),
    QStringLiteral("update Questions set Remember='U'"), QStringLiteral("update Chapters set Hours =''"),
    QStringLiteral("update Chapters set Minutes =''"),   QStringLiteral("update Chapters set Sessions =''"),
    QStringLiteral("update Chapters set Score =''"),     QStringLiteral("update Chapters set Unanswered =''"),
    QStringLiteral("update Chapters set Incorrect =''"), QStringLiteral("update Chapters set Correct =''")};

}  // namespace bank
