// The waveform editor page: plays one local audio file by streaming it, draws its waveform from
// peaks the program computes and sends while it decodes the file, shows a selection between two
// handles when its host edits a range, and talks with the program as JSON texts through the web
// channel object "CefViewClient" (page to program) and window.cToJs (program to page).
// Written for the Chromium 87 of the embedded engine: canvas 2D, media elements and Web Audio.
//
// The page's scripts share one object, WaveformEditor: this one makes it and holds the state,
// the bridge and the small helpers; waveform-audio.js loads the file and takes its peaks,
// waveform-playback.js plays, waveform-drawing.js draws, waveform-pointer.js follows the mouse
// and waveform.js takes the program's messages and starts the page.
(function () {
    'use strict';

    var W = window.WaveformEditor = {};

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
        element: null,      // streams the file; made once, given each new file
        elementNode: null,  // the element's way into the page's audio graph
        url: '',
        loadToken: 0,
        duration: 0,
        metadata: false,    // the element knows the file (or failed to)
        playable: false,
        peaks: [],          // low and high of each bucket, interleaved, -32768 to 32767
        buckets: 0,         // buckets the file will have; 0 while unknown
        bucketSeconds: 0,
        progress: 0,        // part of the file the program has decoded, 0 to 1
        peaksDone: false,
        peaksOk: false,
        peaksDuration: 0,
        peak: 0,
        rms: 0,
        ready: false,       // "audioReady" sent for this file
        // Share of the wait that passed before this file came (while the program made it);
        // the peaks take the rest.
        lead: 0,
        buffer: null,       // decoded samples, only for playing backwards
        reversed: null,
        decoding: false
    };
    // shown: whether the host edits a range; without one the whole file is the selection.
    var selection = { left: 0, right: 0, shown: false };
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
        source: null,       // 'element', or the buffer source node playing backwards
        nodes: [],
        volumeNode: null,
        startedAt: 0,
        startPosition: 0,
        rate: 1,
        reverse: false,
        reportTimer: 0,
        frameRequest: 0
    };
    // The page's own words, as the program sends them in the user's language.
    var texts = {
        loading: 'Loading waveform %1%',
        unreadable: 'The waveform could not be read from this file.'
    };
    // What the page shows before and instead of a waveform: the share of the file being made
    // that is done (null while nothing is being made), and why no waveform can be shown
    // (empty while nothing went wrong).
    var wait = { preparing: null, failed: '' };
    W.position = 0;
    // The page's canvas, once the document is there.
    W.canvas = null;

    W.send = send;
    W.connectBridge = connectBridge;
    W.hms = hms;
    W.clamp = clamp;
    W.number = number;
    W.audio = audio;
    W.selection = selection;
    W.options = options;
    W.playback = playback;
    W.texts = texts;
    W.wait = wait;
})();
