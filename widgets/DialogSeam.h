#pragma once

#include <QDialog>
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

    void push(int result, bool flag = false) { m_answers.append({ result, flag }); }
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

    // What an exec() override returns: the queued answer, set as the dialog's result, or else
    // what show() returns.
    template <class Show> int answerOrShow(QDialog *dialog, const QString &text, Show show)
    {
        if (!hasAnswer())
            return show();
        const int result = take(text).result;
        dialog->setResult(result);
        return result;
    }

private:
    QList<Answer> m_answers;
    QStringList m_texts;
};

// The static side of the seam for one dialog class, mixed in with the class itself as Dialog:
// each class has its own queue.
template <class Dialog> class AnsweredInTests
{
public:
    // Tests: the texts of the dialogs answered through setNextAnswer, oldest first.
    static QStringList answeredTexts() { return seam().texts(); }
    // Tests: forgets queued answers and answered texts.
    static void clearAnswers() { seam().clear(); }

protected:
    static DialogSeam &seam()
    {
        static DialogSeam queue;
        return queue;
    }
};
