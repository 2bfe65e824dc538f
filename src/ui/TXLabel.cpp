/*
 * The text-block label adds only link fields to ClickLabel.
 */
#include "ui/TXLabel.h"

TXLabel::TXLabel(QWidget* parent) : ClickLabel(parent) {}
