// Drawing the waveform, how far its peaks have come, the selection with its handles and fades,
// and the play position.
(function (W) {
    'use strict';

    var audio = W.audio;
    var selection = W.selection;
    var options = W.options;
    var clamp = W.clamp;

    var ACCENT = 'rgb(116, 25, 227)';
    var MUTED = '#c4bdd3';
    var FULL_SCALE = 32768;

    function timeToX(t, width) {
        return audio.duration > 0 ? t / audio.duration * width : 0;
    }

    function drawHandle(g, x, width, height, ratio) {
        var line = Math.max(1, Math.round(2 * ratio));
        var cx = clamp(x, line / 2, width - line / 2);
        g.fillStyle = ACCENT;
        g.fillRect(Math.round(cx - line / 2), 0, line, height);
        var gripWidth = Math.round(6 * ratio);
        var gripHeight = Math.min(height - 2, Math.round(18 * ratio));
        var gx = clamp(cx - gripWidth / 2, 0, width - gripWidth);
        var gy = Math.round((height - gripHeight) / 2);
        g.beginPath();
        var r = gripWidth / 2;
        g.moveTo(gx + r, gy);
        g.arcTo(gx + gripWidth, gy, gx + gripWidth, gy + gripHeight, r);
        g.arcTo(gx + gripWidth, gy + gripHeight, gx, gy + gripHeight, r);
        g.arcTo(gx, gy + gripHeight, gx, gy, r);
        g.arcTo(gx, gy, gx + gripWidth, gy, r);
        g.closePath();
        g.fill();
    }

    function drawFades(g, width, height, ratio) {
        var xl = timeToX(selection.left, width);
        var xr = timeToX(selection.right, width);
        var length = selection.right - selection.left;
        g.strokeStyle = 'rgba(116, 25, 227, 0.55)';
        g.lineWidth = Math.max(1, ratio);
        var heard = function (t) { return options.reverse ? selection.right - t : t - selection.left; };
        if (!(options.fadeIn.on || options.fadeOut.on) || length <= 0)
            return;
        g.beginPath();
        var steps = 64;
        for (var i = 0; i <= steps; ++i) {
            var t = selection.left + length * i / steps;
            var y = height - 1 - W.fadeGain(heard(t), length) * (height - 2);
            var x = xl + (xr - xl) * i / steps;
            if (i === 0)
                g.moveTo(x, y);
            else
                g.lineTo(x, y);
        }
        g.stroke();
    }

    // Columns of the peaks that have come: each column spans its share of every bucket the
    // file will have, so the drawing fills from the left as the program decodes.
    function drawPeaks(g, width, middle, ratio, colourAt) {
        var total = audio.buckets > 0 ? audio.buckets : audio.peaks.length / 2;
        var filled = audio.peaks.length / 2;
        if (total <= 0 || filled <= 0)
            return 0;
        var scale = (middle - 3 * ratio) / Math.max(audio.peak, FULL_SCALE / 1000);
        var columns = Math.min(width, Math.ceil(filled / total * width));
        for (var x = 0; x < columns; ++x) {
            var from = Math.floor(x * total / width);
            var to = Math.min(filled, Math.max(from + 1, Math.floor((x + 1) * total / width)));
            var low = 0;
            var high = 0;
            for (var b = from; b < to; ++b) {
                low = Math.min(low, audio.peaks[2 * b]);
                high = Math.max(high, audio.peaks[2 * b + 1]);
            }
            var top = Math.floor(middle - high * scale);
            var bottom = Math.ceil(middle - low * scale);
            if (bottom - top < 1)
                bottom = top + 1;
            g.fillStyle = colourAt(x);
            g.fillRect(x, top, 1, bottom - top);
        }
        return columns;
    }

    // What the page says while the peaks come: the program's text in the user's language, with
    // the share done for "%1".
    function loadingText() {
        return W.texts.loading.split('%1').join(String(Math.floor(shownProgress() * 100)));
    }

    // The share of the whole wait done: while a file is being made, the program's figure; then
    // the making's share and the peaks' share of the rest.
    function shownProgress() {
        if (W.wait.preparing !== null)
            return W.wait.preparing;
        return audio.lead + (1 - audio.lead) * audio.progress;
    }

    function showing() {
        if (W.wait.failed)
            return 'failed';
        if (W.wait.preparing !== null || (audio.url && !audio.peaksDone))
            return 'progress';
        if (audio.peaksDone && !audio.peaksOk)
            return 'failed';
        if (!audio.ready || audio.duration <= 0 || audio.peaks.length === 0)
            return 'empty';
        return 'waveform';
    }

    function drawText(g, text, width, middle, ratio) {
        g.font = Math.round(12 * ratio) + 'px sans-serif';
        g.textAlign = 'center';
        g.textBaseline = 'middle';
        var box = Math.min(width, g.measureText(text).width + 16 * ratio);
        g.fillStyle = 'rgba(255, 255, 255, 0.85)';
        g.fillRect((width - box) / 2, middle - 10 * ratio, box, 20 * ratio);
        g.fillStyle = '#5c5c5c';
        g.fillText(text, width / 2, middle, width);
    }

    // While the peaks come: the columns so far in a muted colour, a thin bar along the foot and
    // the share done, so a long file shows how far it has got.
    function drawProgress(g, width, height, ratio) {
        var middle = height / 2;
        // While a new file is being made the old one's columns would pass for it: none show.
        var columns = W.wait.preparing !== null
            ? 0 : drawPeaks(g, width, middle, ratio, function () { return MUTED; });
        g.fillStyle = '#d9d9e0';
        g.fillRect(columns, Math.floor(middle), width - columns, Math.max(1, Math.round(ratio)));
        var bar = Math.max(2, Math.round(3 * ratio));
        g.fillStyle = '#ececf1';
        g.fillRect(0, height - bar, width, bar);
        g.fillStyle = ACCENT;
        g.fillRect(0, height - bar, Math.round(shownProgress() * width), bar);
        drawText(g, loadingText(), width, middle, ratio);
    }

    function draw() {
        var canvas = W.canvas;
        if (!canvas)
            return;
        var ratio = window.devicePixelRatio || 1;
        var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
        var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
        if (canvas.width !== width)
            canvas.width = width;
        if (canvas.height !== height)
            canvas.height = height;
        var g = canvas.getContext('2d');
        g.fillStyle = '#ffffff';
        g.fillRect(0, 0, width, height);
        var middle = height / 2;

        var shown = showing();
        if (shown === 'progress') {
            drawProgress(g, width, height, ratio);
            return;
        }
        if (shown !== 'waveform') {
            g.fillStyle = '#d9d9e0';
            g.fillRect(0, Math.floor(middle), width, Math.max(1, Math.round(ratio)));
            if (shown === 'failed')
                drawText(g, W.wait.failed || W.texts.unreadable, width, middle, ratio);
            return;
        }

        var xl = timeToX(selection.left, width);
        var xr = timeToX(selection.right, width);
        if (selection.shown) {
            g.fillStyle = 'rgba(116, 25, 227, 0.07)';
            g.fillRect(xl, 0, xr - xl, height);
        }
        drawPeaks(g, width, middle, ratio, function (x) {
            return x >= xl && x <= xr ? ACCENT : MUTED;
        });
        if (selection.shown) {
            drawFades(g, width, height, ratio);
            drawHandle(g, xl, width, height, ratio);
            drawHandle(g, xr, width, height, ratio);
        }

        var xp = clamp(timeToX(W.currentPosition(), width), 0, width - 1);
        g.fillStyle = '#101417';
        g.fillRect(Math.round(xp), 0, Math.max(1, Math.round(ratio)), height);
    }

    W.loadingText = loadingText;
    W.showing = showing;
    W.timeToX = timeToX;
    W.draw = draw;
})(window.WaveformEditor);
