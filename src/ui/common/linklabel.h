#pragma once

#include <QLabel>

#include <functional>

// A label that holds one link, as forms place it; linklabel::make gives it its keys. A class of its
// own so that screen readers are told it is a link (Qt's own QLabel interface comes first otherwise).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

namespace linklabel {
// Makes a label that holds one link a link for the keyboard and for screen readers: Tab stops on it
// and marks it, Return or Space opens it as a click does (through `open`), and assistive technology
// hears a link it can press.
void make(QLabel *label, std::function<void()> open);
} // namespace linklabel
