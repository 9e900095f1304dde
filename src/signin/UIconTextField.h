#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One text field of the sign-in forms, with its left icon (a 30 x 30 image, always shown) and
// its clear button (always shown). The controller owns it and reads and writes its text; the
// QML component UIconTextField.qml draws it and follows the focus requests.
//
// The text is null until the member (or the screen) sets one: a null text is absent, an empty
// non-null text is a field that was cleared.
class UIconTextField : public QObject
{
    Q_OBJECT
    // Named apart from its view, UIconTextField.qml.
    QML_NAMED_ELEMENT(UIconTextFieldController)
    QML_UNCREATABLE("A form's fields are made by its screen.")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString icon READ icon CONSTANT FINAL)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT FINAL)
    Q_PROPERTY(bool secure READ secure CONSTANT FINAL)
    Q_PROPERTY(bool phonePad READ phonePad CONSTANT FINAL)
    Q_PROPERTY(QString returnKey READ returnKey NOTIFY returnKeyChanged FINAL)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged FINAL)
public:
    struct Style
    {
        QString icon;        // image name, e.g. "login_phone"
        QString placeholder;
        bool secure = false;
        bool phonePad = false;
    };

    // initWithFrame:icon: — the frame lives in the QML view.
    UIconTextField(const Style& style, QObject* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString icon() const { return m_style.icon; }
    QString placeholder() const { return m_style.placeholder; }
    bool secure() const { return m_style.secure; }
    bool phonePad() const { return m_style.phonePad; }

    // "done" or "next".
    QString returnKey() const { return m_returnKey; }
    void setReturnKey(const QString& key);

    bool editing() const { return m_editing; }
    // The view reports where the keyboard is.
    Q_INVOKABLE void setEditing(bool editing);

    // Gives up / takes the keyboard.
    Q_INVOKABLE void resignFirstResponder();
    Q_INVOKABLE void becomeFirstResponder();

signals:
    void textChanged();
    void returnKeyChanged();
    void editingChanged();
    // Asks the view to move the keyboard.
    void focusRequested(bool focus);

private:
    Style m_style;
    QString m_text;
    QString m_returnKey = QStringLiteral("done");
    bool m_editing = false;
};
