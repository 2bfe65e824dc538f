/*
 * Replaces the application style with a proxy whose tooltip wake-up delay is zero.
 */
#include "ui/HintStyle.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class InstantHintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void showHintsAtOnce() {
    // The type check keeps repeated calls from stacking proxies; QApplication takes ownership of
    // the new style.
    if (dynamic_cast<InstantHintStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new InstantHintStyle);
}
