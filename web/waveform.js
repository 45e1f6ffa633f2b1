// The waveform editor page: decodes one local audio file, draws its waveform with a selection
// between two handles, plays the selection, and talks with the program as JSON texts through the
// web channel object "CefViewClient" (page to program) and window.cToJs (program to page).
// Written for the Chromium 87 of the embedded engine: canvas 2D and Web Audio only.
(function () {
    'use strict';

    var PEAK_BUCKETS = 4096;
    var HANDLE_GRAB_PX = 6;
    var REPORT_INTERVAL_MS = 100;
    var ACCENT = 'rgb(116, 25, 227)';

    // ---- The bridge -------------------------------------------------------------------------

    var bridge = null;
    var outbox = [];

    function send(message) {
        var text = JSON.stringify(message);
        if (bridge)
            bridge.invokeMethod(text, []);
        else
            outbox.push(text);
    }

    function connectBridge() {
        if (typeof qt === 'undefined' || !qt.webChannelTransport || typeof QWebChannel === 'undefined')
            return;
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.CefViewClient;
            var queued = outbox;
            outbox = [];
            queued.forEach(function (text) { bridge.invokeMethod(text, []); });
        });
    }

    // ---- Times ------------------------------------------------------------------------------

    function pad2(n) {
        return (n < 10 ? '0' : '') + n;
    }

    // Whole seconds as "HH:mm:ss".
    function hms(seconds) {
        var s = Math.max(0, Math.floor(seconds));
        return pad2(Math.floor(s / 3600)) + ':' + pad2(Math.floor((s % 3600) / 60)) + ':' + pad2(s % 60);
    }

    function clamp(value, low, high) {
        return Math.min(Math.max(value, low), high);
    }

    function number(value, fallback) {
        var n = Number(value);
        return isFinite(n) ? n : fallback;
    }

    // ---- State ------------------------------------------------------------------------------

    var audio = {
        context: null,
        buffer: null,
        reversed: null,
        peaks: null,      // min and max of each bucket, interleaved
        peak: 0,
        rms: 0,
        duration: 0,
        loadToken: 0
    };
    var selection = { left: 0, right: 0 };
    var options = {
        volume: 0,
        speed: 1,
        fadeIn: { on: false, seconds: 3 },
        fadeOut: { on: false, seconds: 3 },
        leveling: false,
        reverse: false
    };
    var playback = {
        wanted: false,
        source: null,
        nodes: [],
        volumeNode: null,
        startedAt: 0,
        startPosition: 0,
        rate: 1,
        reverse: false,
        reportTimer: 0,
        frameRequest: 0
    };
    var position = 0;

    // ---- Loading ----------------------------------------------------------------------------

    // The program sends the file's address ready to use: a name may hold any character.
    function readFile(url, done) {
        var request = new XMLHttpRequest();
        request.open('GET', url, true);
        request.responseType = 'arraybuffer';
        request.onload = function () {
            var ok = (request.status === 0 || request.status === 200)
                && request.response && request.response.byteLength > 0;
            done(ok ? request.response : null);
        };
        request.onerror = function () { done(null); };
        request.send();
    }

    function ensureContext() {
        if (!audio.context)
            audio.context = new AudioContext();
        return audio.context;
    }

    function measure(buffer) {
        var channels = [];
        for (var c = 0; c < buffer.numberOfChannels; ++c)
            channels.push(buffer.getChannelData(c));
        var length = buffer.length;
        var peaks = new Float32Array(PEAK_BUCKETS * 2);
        var peak = 0;
        var squares = 0;
        var counted = 0;
        var step = Math.max(1, Math.floor(length / 2000000));
        for (var b = 0; b < PEAK_BUCKETS; ++b) {
            var from = Math.floor(b * length / PEAK_BUCKETS);
            var to = Math.max(from + 1, Math.floor((b + 1) * length / PEAK_BUCKETS));
            var low = 0;
            var high = 0;
            for (var ch = 0; ch < channels.length; ++ch) {
                var data = channels[ch];
                for (var i = from; i < to && i < length; ++i) {
                    var v = data[i];
                    if (v < low)
                        low = v;
                    else if (v > high)
                        high = v;
                }
                for (var j = from - (from % step); j < to && j < length; j += step) {
                    squares += data[j] * data[j];
                    ++counted;
                }
            }
            peaks[2 * b] = low;
            peaks[2 * b + 1] = high;
            peak = Math.max(peak, -low, high);
        }
        audio.peaks = peaks;
        audio.peak = peak;
        audio.rms = counted > 0 ? Math.sqrt(squares / counted) : 0;
    }

    function audioLoaded(buffer) {
        audio.buffer = buffer;
        audio.reversed = null;
        audio.duration = buffer ? buffer.duration : 0;
        if (buffer)
            measure(buffer);
        selection.left = 0;
        selection.right = audio.duration;
        position = 0;
        draw();
        send({ type: 'audioReady', duration: audio.duration });
        // The whole file is selected until someone moves a handle.
        send({ type: 'handleMove', leftTime: hms(0), rightTime: hms(audio.duration) });
    }

    function loadAudio(url) {
        var token = ++audio.loadToken;
        setPlaying(false);
        audio.buffer = null;
        audio.reversed = null;
        audio.peaks = null;
        audio.duration = 0;
        position = 0;
        draw();
        readFile(url, function (data) {
            if (token !== audio.loadToken)
                return;
            if (!data) {
                console.warn('waveform: cannot read ' + url);
                audioLoaded(null);
                return;
            }
            ensureContext().decodeAudioData(data).then(function (buffer) {
                if (token === audio.loadToken)
                    audioLoaded(buffer);
            }, function (error) {
                if (token !== audio.loadToken)
                    return;
                console.warn('waveform: cannot decode ' + url + ': ' + error);
                audioLoaded(null);
            });
        });
    }

    function reversedBuffer() {
        if (!audio.reversed) {
            var source = audio.buffer;
            var copy = audio.context.createBuffer(source.numberOfChannels, source.length, source.sampleRate);
            for (var c = 0; c < source.numberOfChannels; ++c) {
                var data = new Float32Array(source.getChannelData(c));
                data.reverse();
                copy.copyToChannel(data, c);
            }
            audio.reversed = copy;
        }
        return audio.reversed;
    }

    // ---- Playback ---------------------------------------------------------------------------

    // Gain of the fades at h seconds into the selection as heard, of length seconds.
    function fadeGain(h, length) {
        var gain = 1;
        if (options.fadeIn.on && options.fadeIn.seconds > 0)
            gain = Math.min(gain, h / options.fadeIn.seconds);
        if (options.fadeOut.on && options.fadeOut.seconds > 0)
            gain = Math.min(gain, (length - h) / options.fadeOut.seconds);
        return clamp(gain, 0, 1);
    }

    function scheduleFades(param, now, h0, length, rate) {
        var points = [h0, length];
        var fadeIn = options.fadeIn.on ? options.fadeIn.seconds : 0;
        var fadeOut = options.fadeOut.on ? options.fadeOut.seconds : 0;
        if (fadeIn > 0)
            points.push(fadeIn);
        if (fadeOut > 0)
            points.push(length - fadeOut);
        if (fadeIn > 0 && fadeOut > 0)
            points.push(length * fadeIn / (fadeIn + fadeOut));
        points = points.filter(function (h) { return h >= h0 && h <= length; })
            .sort(function (a, b) { return a - b; });
        param.setValueAtTime(fadeGain(h0, length), now);
        points.forEach(function (h) {
            if (h > h0)
                param.linearRampToValueAtTime(fadeGain(h, length), now + (h - h0) / rate);
        });
    }

    function volumeGain() {
        return (clamp(options.volume, -100, 100) + 100) / 100;
    }

    function currentPosition() {
        if (!playback.source)
            return position;
        var elapsed = (audio.context.currentTime - playback.startedAt) * playback.rate;
        var p = playback.reverse ? playback.startPosition - elapsed : playback.startPosition + elapsed;
        return clamp(p, selection.left, selection.right);
    }

    function stopSource() {
        if (!playback.source)
            return;
        position = currentPosition();
        var source = playback.source;
        playback.source = null;
        source.onended = null;
        try {
            source.stop();
        } catch (e) {
            // never started
        }
        playback.nodes.forEach(function (node) { node.disconnect(); });
        playback.nodes = [];
        playback.volumeNode = null;
    }

    // Plays the selection from the current position in the heard direction, looping at its end
    // until told to stop.
    function startSource() {
        var length = selection.right - selection.left;
        if (!audio.buffer || length <= 0)
            return;
        var context = ensureContext();
        if (context.state === 'suspended')
            context.resume();
        var reverse = options.reverse;
        var p = position;
        if (reverse && (p <= selection.left + 0.001 || p > selection.right))
            p = selection.right;
        if (!reverse && (p < selection.left || p >= selection.right - 0.001))
            p = selection.left;

        var source = context.createBufferSource();
        source.buffer = reverse ? reversedBuffer() : audio.buffer;
        source.playbackRate.value = options.speed;

        var now = context.currentTime;
        var fade = context.createGain();
        scheduleFades(fade.gain, now, reverse ? selection.right - p : p - selection.left, length, options.speed);
        var volume = context.createGain();
        volume.gain.value = volumeGain();
        source.connect(fade);
        fade.connect(volume);
        var nodes = [source, fade, volume];
        var last = volume;
        if (options.leveling) {
            // Bring the selection towards a common loudness, with a limiter against the peaks.
            var makeup = context.createGain();
            makeup.gain.value = audio.rms > 0 ? clamp(0.2 / audio.rms, 0.25, 4) : 1;
            var limiter = context.createDynamicsCompressor();
            limiter.threshold.value = -6;
            limiter.knee.value = 6;
            limiter.ratio.value = 12;
            limiter.attack.value = 0.003;
            limiter.release.value = 0.25;
            last.connect(makeup);
            makeup.connect(limiter);
            nodes.push(makeup, limiter);
            last = limiter;
        }
        last.connect(context.destination);

        source.onended = function () {
            if (playback.source !== source)
                return;
            stopSource();
            position = reverse ? selection.right : selection.left;
            if (playback.wanted)
                startSource();
        };
        playback.source = source;
        playback.nodes = nodes;
        playback.volumeNode = volume;
        playback.startedAt = now;
        playback.startPosition = p;
        playback.rate = options.speed;
        playback.reverse = reverse;
        var offset = reverse ? audio.duration - p : p;
        var span = reverse ? p - selection.left : selection.right - p;
        source.start(now, clamp(offset, 0, audio.duration), span);
    }

    function restartIfPlaying() {
        if (!playback.source)
            return;
        stopSource();
        startSource();
    }

    function reportPosition() {
        send({ type: 'curTime', pos: currentPosition() });
    }

    function animate() {
        playback.frameRequest = 0;
        draw();
        if (playback.wanted)
            playback.frameRequest = requestAnimationFrame(animate);
    }

    function setPlaying(on) {
        playback.wanted = on && !!audio.buffer;
        if (playback.wanted) {
            if (!playback.source)
                startSource();
            if (!playback.reportTimer)
                playback.reportTimer = setInterval(reportPosition, REPORT_INTERVAL_MS);
            if (!playback.frameRequest)
                playback.frameRequest = requestAnimationFrame(animate);
        } else {
            stopSource();
            if (playback.reportTimer) {
                clearInterval(playback.reportTimer);
                playback.reportTimer = 0;
            }
        }
        draw();
    }

    // ---- Drawing ----------------------------------------------------------------------------

    var canvas = null;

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
            var y = height - 1 - fadeGain(heard(t), length) * (height - 2);
            var x = xl + (xr - xl) * i / steps;
            if (i === 0)
                g.moveTo(x, y);
            else
                g.lineTo(x, y);
        }
        g.stroke();
    }

    function draw() {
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

        if (!audio.peaks || audio.duration <= 0) {
            g.fillStyle = '#d9d9e0';
            g.fillRect(0, Math.floor(middle), width, Math.max(1, Math.round(ratio)));
            return;
        }

        var xl = timeToX(selection.left, width);
        var xr = timeToX(selection.right, width);
        g.fillStyle = 'rgba(116, 25, 227, 0.07)';
        g.fillRect(xl, 0, xr - xl, height);

        var scale = (middle - 3 * ratio) / Math.max(audio.peak, 0.001);
        var peaks = audio.peaks;
        for (var x = 0; x < width; ++x) {
            var from = Math.floor(x * PEAK_BUCKETS / width);
            var to = Math.max(from + 1, Math.floor((x + 1) * PEAK_BUCKETS / width));
            var low = 0;
            var high = 0;
            for (var b = from; b < to; ++b) {
                low = Math.min(low, peaks[2 * b]);
                high = Math.max(high, peaks[2 * b + 1]);
            }
            var top = Math.floor(middle - high * scale);
            var bottom = Math.ceil(middle - low * scale);
            if (bottom - top < 1)
                bottom = top + 1;
            g.fillStyle = x >= xl && x <= xr ? ACCENT : '#c4bdd3';
            g.fillRect(x, top, 1, bottom - top);
        }

        drawFades(g, width, height, ratio);
        drawHandle(g, xl, width, height, ratio);
        drawHandle(g, xr, width, height, ratio);

        var xp = clamp(timeToX(currentPosition(), width), 0, width - 1);
        g.fillStyle = '#101417';
        g.fillRect(Math.round(xp), 0, Math.max(1, Math.round(ratio)), height);
    }

    // ---- Pointer ----------------------------------------------------------------------------

    var dragging = null;

    function timeAt(clientX) {
        var box = canvas.getBoundingClientRect();
        var fraction = box.width > 0 ? (clientX - box.left) / box.width : 0;
        return clamp(fraction, 0, 1) * audio.duration;
    }

    function handleAt(clientX) {
        if (!audio.buffer)
            return null;
        var box = canvas.getBoundingClientRect();
        var x = clientX - box.left;
        var dl = Math.abs(x - timeToX(selection.left, box.width));
        var dr = Math.abs(x - timeToX(selection.right, box.width));
        if (Math.min(dl, dr) > HANDLE_GRAB_PX)
            return null;
        if (dl === dr)
            return x < timeToX(selection.left, box.width) ? 'left' : 'right';
        return dl < dr ? 'left' : 'right';
    }

    function reportHandles() {
        send({ type: 'handleMove', leftTime: hms(selection.left), rightTime: hms(selection.right) });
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
        draw();
        if (hms(selection.left) + hms(selection.right) !== before)
            reportHandles();
    }

    function onMouseDown(event) {
        if (event.button !== 0 || !audio.buffer)
            return;
        dragging = handleAt(event.clientX);
        if (dragging) {
            event.preventDefault();
            return;
        }
        position = clamp(timeAt(event.clientX), selection.left, selection.right);
        restartIfPlaying();
        draw();
        reportPosition();
    }

    function onMouseMove(event) {
        if (dragging) {
            moveHandle(dragging, event.clientX);
            return;
        }
        canvas.classList.toggle('on-handle', handleAt(event.clientX) !== null);
    }

    function onMouseUp() {
        if (!dragging)
            return;
        dragging = null;
        position = clamp(position, selection.left, selection.right);
        restartIfPlaying();
        draw();
    }

    // ---- Messages from the program ----------------------------------------------------------

    var handlers = {
        loadAudio: function (m) { loadAudio(String(m.url)); },
        play: function (m) { setPlaying(m.value === true); },
        volume: function (m) {
            options.volume = clamp(number(m.value, 0), -100, 100);
            if (playback.volumeNode)
                playback.volumeNode.gain.value = volumeGain();
        },
        speed: function (m) {
            options.speed = clamp(number(m.value, 1), 0.25, 4);
            restartIfPlaying();
        },
        fadeIn: function (m) {
            options.fadeIn = { on: m.isOpen === true, seconds: Math.max(0, number(m.value, 0)) };
            restartIfPlaying();
            draw();
        },
        fadeOut: function (m) {
            options.fadeOut = { on: m.isOpen === true, seconds: Math.max(0, number(m.value, 0)) };
            restartIfPlaying();
            draw();
        },
        handleMove: function (m) {
            var whole = Math.floor(audio.duration);
            var left = clamp(Math.floor(number(m.leftTime, 0)), 0, whole);
            var right = Math.floor(number(m.rightTime, whole));
            right = right >= whole ? audio.duration : clamp(right, left, audio.duration);
            selection.left = left;
            selection.right = Math.max(left, right);
            position = clamp(position, selection.left, selection.right);
            restartIfPlaying();
            draw();
        },
        autoLeveling: function (m) {
            options.leveling = m.value === true;
            restartIfPlaying();
        },
        reverse: function (m) {
            options.reverse = m.value === true;
            restartIfPlaying();
            draw();
        }
    };

    window.cToJs = function (text) {
        var message;
        try {
            message = JSON.parse(text);
        } catch (e) {
            console.warn('waveform: not JSON: ' + text);
            return;
        }
        if (!message || typeof message !== 'object' || !handlers.hasOwnProperty(message.type))
            return;
        handlers[message.type](message);
    };

    // Read-only view of the editor, for checks from the program's tests.
    window.waveformState = function () {
        return {
            duration: audio.duration,
            left: selection.left,
            right: selection.right,
            position: currentPosition(),
            playing: !!playback.source,
            fadeIn: options.fadeIn,
            fadeOut: options.fadeOut,
            speed: options.speed,
            volume: options.volume,
            leveling: options.leveling,
            reverse: options.reverse
        };
    };

    document.addEventListener('DOMContentLoaded', function () {
        canvas = document.getElementById('wave');
        canvas.addEventListener('mousedown', onMouseDown);
        window.addEventListener('mousemove', onMouseMove);
        window.addEventListener('mouseup', onMouseUp);
        window.addEventListener('resize', draw);
        document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
        draw();
        connectBridge();
    });
})();
