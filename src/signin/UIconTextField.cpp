/*
 * Holds one sign-in field's text, return-key label and editing state; each setter stores a new
 * value and emits its change signal only when the value differs. The two first-responder calls
 * change the editing state and then ask the view to move the keyboard.
 */
#include "signin/UIconTextField.h"

UIconTextField::UIconTextField(const Style& style, QObject* parent)
    : QObject(parent)
    , m_style(style)
{
}

void UIconTextField::setText(const QString& text)
{
    // QString's == treats null and empty as equal, so the null check is needed: without it,
    // clearing an absent field to "" would emit nothing.
    if (m_text == text && m_text.isNull() == text.isNull())
        return;
    m_text = text;
    emit textChanged();
}

void UIconTextField::setReturnKey(const QString& key)
{
    if (m_returnKey == key)
        return;
    m_returnKey = key;
    emit returnKeyChanged();
}

void UIconTextField::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

void UIconTextField::resignFirstResponder()
{
    setEditing(false);
    emit focusRequested(false);
}

void UIconTextField::becomeFirstResponder()
{
    setEditing(true);
    emit focusRequested(true);
}
