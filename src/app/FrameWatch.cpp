#include "FrameWatch.h"

#include "Platform.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FrameWatch::FrameWatch(QWidget* window, std::function<void()> framed)
    : QObject(window), window_(window), framed_(std::move(framed)), timer_(new QTimer(this))
{
    // A framing moves the window's client area, which tells; some window managers frame a
    // window without moving it: a bounded poll stands in for that move.
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &FrameWatch::Check);
    window->installEventFilter(this);
}

bool FrameWatch::Start()
{
    if (!WindowFrameMargins(window_).isNull()) {
        Stop();
        return false;
    }
    polls_ = 0;
    timer_->start();
    return true;
}

void FrameWatch::Stop()
{
    timer_->stop();
}

bool FrameWatch::Watching() const
{
    return timer_->isActive();
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Looked at once the window has taken the move in.
    if (watched == window_ && event->type() == QEvent::Move && Watching())
        QTimer::singleShot(0, this, [this] {
            if (Watching())
                Check();
        });
    return QObject::eventFilter(watched, event);
}

void FrameWatch::Check()
{
    if (WindowFrameMargins(window_).isNull()) {
        if (++polls_ >= 50)  // five seconds: no window manager frames it
            Stop();
        return;
    }
    Stop();
    framed_();
}
