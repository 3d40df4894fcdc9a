#pragma once

#include <QObject>

namespace zelvano {

// While it lives, fails the running test at once for every modal box shown where no test expects one, and
// closes the box, so that the test goes on and reports instead of waiting in the box's loop until QtTest's
// watchdog ends the whole program. A box is expected while an Expecting lives (a ModalBoxProbe holds one).
class UnexpectedBoxGuard : public QObject {
public:
    UnexpectedBoxGuard();
    ~UnexpectedBoxGuard() override;

    // Marks the boxes shown while it lives as expected.
    class Expecting {
    public:
        Expecting() { ++expecting_; }
        ~Expecting() { --expecting_; }
        Expecting(const Expecting&) = delete;
        Expecting& operator=(const Expecting&) = delete;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static inline int expecting_ = 0;
};

} // namespace zelvano
