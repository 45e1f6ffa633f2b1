#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Answers that tests queue for a dialog class in place of a user. A dialog whose class has a
// queued answer takes it in exec() without showing itself, and records its text so the test
// can check what would have been asked.
class DialogSeam
{
public:
    struct Answer
    {
        int result = 0;
        bool flag = false;
    };

    void push(int result, bool flag = false) { m_answers.append({result, flag}); }
    bool hasAnswer() const { return !m_answers.isEmpty(); }
    Answer take(const QString &text)
    {
        m_texts.append(text);
        return m_answers.takeFirst();
    }
    // Texts of the dialogs answered so far, oldest first.
    QStringList texts() const { return m_texts; }
    void clear()
    {
        m_answers.clear();
        m_texts.clear();
    }

private:
    QList<Answer> m_answers;
    QStringList m_texts;
};
