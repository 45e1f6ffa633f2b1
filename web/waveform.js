// The program's messages to the page, and the page's start.
(function (W) {
    'use strict';

    var audio = W.audio;
    var selection = W.selection;
    var options = W.options;
    var playback = W.playback;
    var clamp = W.clamp;
    var number = W.number;

    var handlers = {
        loadAudio: function (m) {
            W.loadAudio(String(m.url), m.keepPlace === true, clamp(number(m.lead, 0), 0, 1));
        },
        peaks: function (m) { W.takePeaks(m); },
        texts: function (m) {
            if (typeof m.loading === 'string' && m.loading.length > 0)
                W.texts.loading = m.loading;
            if (typeof m.unreadable === 'string' && m.unreadable.length > 0)
                W.texts.unreadable = m.unreadable;
            W.draw();
        },
        // The file to show is being made: m.value of the wait (0 to 1) has passed. The audio
        // shown so far stays loaded (and playable) under the progress.
        progress: function (m) {
            W.wait.preparing = clamp(number(m.value, 0), 0, 1);
            W.wait.failed = '';
            W.draw();
        },
        // No file will come: m.text says why, in the user's language.
        failed: function (m) {
            W.wait.preparing = null;
            W.wait.failed = typeof m.text === 'string' && m.text.length > 0 ? m.text : W.texts.unreadable;
            W.draw();
        },
        range: function (m) {
            selection.shown = m.value === true;
            W.draw();
        },
        play: function (m) { W.setPlaying(m.value === true); },
        volume: function (m) {
            options.volume = clamp(number(m.value, 0), -100, 100);
            if (playback.volumeNode)
                playback.volumeNode.gain.value = W.volumeGain();
        },
        speed: function (m) {
            options.speed = clamp(number(m.value, 1), 0.25, 4);
            W.restartIfPlaying();
        },
        fadeIn: function (m) {
            options.fadeIn = { on: m.isOpen === true, seconds: Math.max(0, number(m.value, 0)) };
            W.restartIfPlaying();
            W.draw();
        },
        fadeOut: function (m) {
            options.fadeOut = { on: m.isOpen === true, seconds: Math.max(0, number(m.value, 0)) };
            W.restartIfPlaying();
            W.draw();
        },
        handleMove: function (m) {
            if (!selection.shown)
                return;
            var whole = Math.floor(audio.duration);
            var left = clamp(Math.floor(number(m.leftTime, 0)), 0, whole);
            var right = Math.floor(number(m.rightTime, whole));
            right = right >= whole ? audio.duration : clamp(right, left, audio.duration);
            selection.left = left;
            selection.right = Math.max(left, right);
            W.position = clamp(W.position, selection.left, selection.right);
            W.restartIfPlaying();
            W.draw();
        },
        autoLeveling: function (m) {
            options.leveling = m.value === true;
            W.restartIfPlaying();
        },
        reverse: function (m) {
            options.reverse = m.value === true;
            // Backwards plays from the decoded samples: decoding starts as soon as it is chosen.
            if (options.reverse && audio.playable)
                W.decodeForReverse(function () { W.restartIfPlaying(); });
            W.restartIfPlaying();
            W.draw();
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
            url: audio.url,
            ready: audio.ready,
            buckets: audio.peaks.length / 2,
            progress: audio.progress,
            // The text shown while the peaks come, at the share they have reached.
            loadingText: W.loadingText(),
            // What the canvas shows now: 'progress', 'failed', 'waveform' or 'empty'.
            showing: W.showing(),
            failedText: W.wait.failed,
            // Whether the whole file was decoded into the page (only to play it backwards).
            decoded: !!audio.buffer,
            handles: selection.shown,
            left: selection.left,
            right: selection.right,
            position: W.currentPosition(),
            playing: playback.wanted,
            fadeIn: options.fadeIn,
            fadeOut: options.fadeOut,
            speed: options.speed,
            volume: options.volume,
            leveling: options.leveling,
            reverse: options.reverse
        };
    };

    document.addEventListener('DOMContentLoaded', function () {
        W.canvas = document.getElementById('wave');
        W.canvas.addEventListener('mousedown', W.onMouseDown);
        window.addEventListener('mousemove', W.onMouseMove);
        window.addEventListener('mouseup', W.onMouseUp);
        window.addEventListener('resize', W.draw);
        document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
        W.draw();
        W.connectBridge();
    });
})(window.WaveformEditor);
