// Clicks that move the play position and drags of the selection handles.
(function (W) {
    'use strict';

    var audio = W.audio;
    var selection = W.selection;
    var clamp = W.clamp;
    var hms = W.hms;

    var HANDLE_GRAB_PX = 6;

    var dragging = null;

    function timeAt(clientX) {
        var box = W.canvas.getBoundingClientRect();
        var fraction = box.width > 0 ? (clientX - box.left) / box.width : 0;
        return clamp(fraction, 0, 1) * audio.duration;
    }

    // Handles are there only while the host edits a range.
    function handleAt(clientX) {
        if (!audio.ready || !selection.shown)
            return null;
        var box = W.canvas.getBoundingClientRect();
        var x = clientX - box.left;
        var dl = Math.abs(x - W.timeToX(selection.left, box.width));
        var dr = Math.abs(x - W.timeToX(selection.right, box.width));
        if (Math.min(dl, dr) > HANDLE_GRAB_PX)
            return null;
        if (dl === dr)
            return x < W.timeToX(selection.left, box.width) ? 'left' : 'right';
        return dl < dr ? 'left' : 'right';
    }

    function reportHandles() {
        W.send({ type: 'handleMove', leftTime: hms(selection.left), rightTime: hms(selection.right) });
    }

    // Handles rest on whole seconds, except that the right one may sit at the very end.
    function moveHandle(which, clientX) {
        var whole = Math.floor(audio.duration);
        var t = Math.round(timeAt(clientX));
        var before = hms(selection.left) + hms(selection.right);
        if (which === 'left') {
            selection.left = clamp(t, 0, Math.max(0, Math.floor(selection.right) - 1));
        } else {
            var right = clamp(t, Math.min(whole, selection.left + 1), whole);
            selection.right = right >= whole ? audio.duration : right;
        }
        W.draw();
        if (hms(selection.left) + hms(selection.right) !== before)
            reportHandles();
    }

    function onMouseDown(event) {
        if (event.button !== 0 || !audio.ready)
            return;
        dragging = handleAt(event.clientX);
        if (dragging) {
            event.preventDefault();
            return;
        }
        W.playFrom(clamp(timeAt(event.clientX), selection.left, selection.right));
        W.draw();
        W.reportPosition();
    }

    function onMouseMove(event) {
        if (dragging) {
            moveHandle(dragging, event.clientX);
            return;
        }
        W.canvas.classList.toggle('on-handle', handleAt(event.clientX) !== null);
    }

    function onMouseUp() {
        if (!dragging)
            return;
        dragging = null;
        W.position = clamp(W.position, selection.left, selection.right);
        W.restartIfPlaying();
        W.draw();
    }

    W.onMouseDown = onMouseDown;
    W.onMouseMove = onMouseMove;
    W.onMouseUp = onMouseUp;
})(window.WaveformEditor);
