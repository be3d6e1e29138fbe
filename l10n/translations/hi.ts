<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>मेरे क्लाउड</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>डिवाइस</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>इनबॉक्स</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>नेटवर्क स्टोरेज</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>सिंक और बैकअप</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>संगीत</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>फ़ोटो</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>अभी तक कोई ट्रांसफ़र नहीं हुआ</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>आस-पास के डिवाइस</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>प्राप्त करें</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>आस-पास के किसी डिवाइस से फ़ाइलें प्राप्त करें</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>हाल के ट्रांसफ़र</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>फ़ाइलें भेजें</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>फ़ाइलें या कोई फ़ोल्डर चुनें</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>अपने डिवाइसों के बीच फ़ाइलें सुरक्षित रूप से शेयर करें।</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>क्लाउड पर अपलोड करें</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>स्वागत है</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>त्वरित पहुंच</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>फ़ोल्डर नहीं खोला जा सका।</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>प्राप्त फ़ाइलों का फ़ोल्डर</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>ट्रांसफ़र हो रहा है</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>रुका हुआ — फिर से कनेक्ट हो रहा है</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>मंज़ूरी का इंतज़ार है</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>कतार में</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>अस्वीकार किया गया</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>इसी नेटवर्क पर किसी ब्राउज़र में यह लिंक खोलें। यह तब तक काम करता है, जब तक यह विंडो खुली है।</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>पहले शेयर करने के लिए फ़ाइलें चुनें।</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>यह लिंक एन्क्रिप्ट नहीं है। इसका इस्तेमाल सिर्फ़ उन नेटवर्क पर करें जिन पर आप भरोसा करते हैं।</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>संदेश जोड़ें</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>संदेश लिखें</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>संदेश पढ़ें</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>संदेश अब उपलब्ध नहीं है।</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>विवरण</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>भेजने के मोड</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>लिंक से शेयर करें</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>जिनके पास Tandelo नहीं है, वे भी इसी नेटवर्क पर ब्राउज़र से चुनी गई चीज़ें डाउनलोड कर सकते हैं।</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>कई प्राप्तकर्ता</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>चुनी गई चीज़ें कई डिवाइसों पर एक-एक करके भेजता है। चुनी गई चीज़ें बनी रहती हैं।</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>एक प्राप्तकर्ता</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>एक डिवाइस पर भेजता है। ट्रांसफ़र पूरा होते ही चुनी गई चीज़ें हटा दी जाती हैं।</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>क्लिपबोर्ड में भेजने के लिए कोई टेक्स्ट नहीं है।</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>चिपकाएं</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>बदलाव करें</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>फ़ाइलें: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>हटाएं</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>सभी हटाएं</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>आकार: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>चुनी गई चीज़ें</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>चुनी गई चीज़ें बहुत बड़ी हैं।</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>ऐप पैकेज</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>फ़ाइलें चुनें</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>मीडिया</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>भेजने का मोड</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>आप क्या भेजना चाहते हैं?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>शेयर किया गया कॉन्टेंट जोड़ा नहीं जा सका।</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>इस तरह की कोई प्राप्त फ़ाइल नहीं है</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>फ़ाइलों का इंतज़ार है</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>पेयर करें</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>डिवाइस नहीं दिख रहा? उस डिवाइस पर Tandelo की स्क्रीन खुली रखें, लोकल नेटवर्क का ऐक्सेस दें और फिर रीफ़्रेश करें।</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>इस वर्शन में डिवाइस खोजने की सुविधा अभी चालू नहीं है।</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>उसी Wi-Fi नेटवर्क से जुड़े किसी दूसरे डिवाइस पर Tandelo खोलें।</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>आस-पास के डिवाइस खोजे जा रहे हैं…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>आस-पास के डिवाइसों को {name} नाम से दिख रहा है</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>डिवाइस खोजना शुरू नहीं हो सका</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>पक्का करें कि Tandelo को लोकल नेटवर्क इस्तेमाल करने की अनुमति है, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>कोई डिवाइस नहीं मिला</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>अभी तक कोई पसंदीदा डिवाइस नहीं है।</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>फ़िंगरप्रिंट</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>सुरक्षित पहचान उपलब्ध नहीं है</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>इस डिवाइस की सुरक्षा कुंजी बनाई या पढ़ी नहीं जा सकी, इसलिए इसे नेटवर्क पर दिखाया नहीं जा सकता।</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>फिर से खोजें</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>लोकल नेटवर्क से कनेक्ट नहीं है</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>उसी Wi-Fi या वायर्ड नेटवर्क से कनेक्ट करें जिससे दूसरा डिवाइस जुड़ा है। हॉटस्पॉट से भी काम चलता है।</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>पेयर नहीं है</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>अनजान डिवाइस</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>जांच की जा रही है…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>पहचान मेल नहीं खाती</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>कनेक्ट हो सकता है</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>कनेक्ट नहीं हो सकता</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>यह डिवाइस</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>पेयर किया गया</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>दोनों डिवाइसों पर फ़िंगरप्रिंट की तुलना करें। पेयर तभी करें जब वे बिल्कुल एक जैसे हों।</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>दोनों मेल खाते हैं — पेयर करें</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>{name} के साथ पेयर हो गया</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>इस डिवाइस के अपनी पहचान साबित करने का इंतज़ार है…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>इस डिवाइस की पुष्टि करने के लिए दूसरा डिवाइस यह QR कोड स्कैन कर सकता है।</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>{name} के साथ पेयर करें</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>पेयरिंग हटाएं</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>उदाहरण: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>हैशटैग</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>पता अमान्य है।</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>इस पते पर किसी Tandelo डिवाइस ने जवाब नहीं दिया।</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>यह डिवाइस: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP पता</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>पता डालें</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>हो सकता है कि आपका Wi-Fi डिवाइसों के बीच ट्रैफ़िक को ब्लॉक कर रहा हो (ऐक्सेस पॉइंट या क्लाइंट आइसोलेशन)। इसे राउटर की सेटिंग में बंद करें; गेस्ट नेटवर्क पर यह अक्सर चालू रहता है। VPN या फ़ायरवॉल भी Tandelo को ब्लॉक कर सकता है (पोर्ट {port})।</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>डिवाइस न तो एक-दूसरे को ढूंढ पा रहे हैं, न कनेक्ट हो पा रहे हैं</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>सभी डिवाइसों को एक ही Wi-Fi से जोड़ें, उन पर Tandelo खुला रखें और लोकल नेटवर्क का ऐक्सेस दें। आप दूसरे डिवाइस का पता भी डाल सकते हैं। अगर इससे काम बन जाए, तो उसे अपने पसंदीदा में जोड़ें।</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>यह डिवाइस दूसरे डिवाइसों को नहीं ढूंढ पा रहा है</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>समस्या निवारण</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>इतिहास मिटाएं</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>सूची मिटा दी जाएगी। प्राप्त फ़ाइलें इस डिवाइस पर बनी रहेंगी।</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>कोई भी स्थिति</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>आने वाले</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>भेजे गए</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>उन्नत सेटिंग</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>फ़ोल्डर बदलें</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>डिवाइस का नाम</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>आस-पास के डिवाइसों को दिखने वाला नाम</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>डिवाइस का मान्य नाम डालें।</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>ट्रांसफ़र हमेशा एन्क्रिप्ट किए जाते हैं</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>इस फ़ोल्डर का इस्तेमाल नहीं किया जा सकता। डाउनलोड या दस्तावेज़ के अंदर का कोई फ़ोल्डर चुनें।</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>सहायता केंद्र</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>निजता नीति</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>ईमेल सहायता</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>इस्तेमाल की शर्तें</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo किसी सर्वर का इस्तेमाल नहीं करता। आपकी फ़ाइलें कभी भी Tandelo के इन्फ़्रास्ट्रक्चर से होकर नहीं गुज़रतीं।</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>भरोसेमंद डिवाइसों से अपने-आप स्वीकार करें</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>पेयर किए गए डिवाइसों से आने वाली फ़ाइलें बिना पूछे सेव हो जाती हैं।</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>प्राप्त करना रोकें</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>आने वाला हर ट्रांसफ़र अस्वीकार कर दिया जाता है।</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>ऐप के बारे में</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>ऐनिमेशन</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>रंग-रूप</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>निजता</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>गहरा</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>हल्का</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>ऐप फ़ोल्डर इस्तेमाल करें</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>डाउनलोड फ़ोल्डर इस्तेमाल करें</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>वर्शन {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>लाइसेंस देखें</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>सर्वर जोड़ें</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>पहले कोई दूसरा सर्वर जोड़ें।</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>SMB 2/3, SFTP या HTTPS WebDAV सर्वर जोड़ें।</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>सर्वर जोड़ें</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>उपयोगकर्ता नाम या पासवर्ड स्वीकार नहीं किया गया।</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>बाइट</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>सर्वर का सर्टिफ़िकेट भरोसेमंद नहीं है।</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>सर्वर का सर्टिफ़िकेट बदल गया है। दोबारा भरोसा करने से पहले सर्वर में बदलाव करके सर्टिफ़िकेट जांचें।</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>यह डिवाइस सर्वर की पुष्टि नहीं कर सकता। फ़िंगरप्रिंट की तुलना अपने सर्वर पर दिख रहे फ़िंगरप्रिंट से करें। सिर्फ़ यही सर्टिफ़िकेट स्वीकार किया जाएगा।</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>इस सर्टिफ़िकेट पर भरोसा करें?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>क्लाउड फ़ोल्डर</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>पहले कोई क्लाउड खाता कनेक्ट करें।</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>कनेक्शन का नाम</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>सर्वर पर कॉपी करें</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>आपके पास इस फ़ोल्डर या फ़ाइल की अनुमति नहीं है।</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>सर्वर खोजें</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>बदलाव करें</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>सर्वर में बदलाव करें</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>फ़ोल्डर खाली है</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>कार्रवाई पूरी नहीं की जा सकी।</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>पुष्टि की गई होस्ट कुंजी का SHA256 फ़िंगरप्रिंट</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>सेव करने से पहले किसी भरोसेमंद स्रोत से मिलान करें</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>क्लाउड से</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>होस्ट या IP पता</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>सर्वर की पहचान (SSH फ़िंगरप्रिंट) मेल नहीं खाती। कनेक्ट करने से पहले इसकी पुष्टि करें।</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>HTTPS सर्टिफ़िकेट की पुष्टि ज़रूरी है।</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>फ़ाइल पूरी नहीं पहुंची। फिर से कोशिश करें।</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>नाम, सर्वर, पोर्ट, शेयर या फ़िंगरप्रिंट जांचें।</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>SSH निजी कुंजी चुनें</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>SSH कुंजी पढ़ी नहीं जा सकी। फ़ाइल और उसका पासफ़्रेज़ जांचें।</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>कुंजी का पासफ़्रेज़ (अगर हो)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>SSH कुंजी तैयार है</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>नया पासवर्ड (मौजूदा रखने के लिए खाली छोड़ें)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>इस नेटवर्क पर कोई SMB सर्वर उपलब्ध नहीं दिख रहा।</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>कोई सर्वर कनेक्ट नहीं है</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>पासवर्ड डालें। सर्वर या उपयोगकर्ता बदलने पर इसे फिर से डालना होगा।</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>प्रोटोकॉल</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>हटाएं</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>यह सेव किया गया कनेक्शन हटाएं?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>रूट पाथ (वैकल्पिक)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>सेव किए गए सर्वर</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>इस सर्वर में खोजें</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>कुछ फ़ोल्डरों में खोज नहीं हो सकी, इसलिए कुछ नतीजे छूट सकते हैं।</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>SMB सर्वर</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>SSH होस्ट कुंजी का फ़िंगरप्रिंट ज़रूरी है।</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>SMB शेयर</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 में साइनिंग ज़रूरी है; फ़ाइलों का कॉन्टेंट एन्क्रिप्ट नहीं होता। SMB 3 को प्राथमिकता दें।</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>SMB 3 एन्क्रिप्शन और साइनिंग ज़रूरी है।</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>नेटवर्क स्टोरेज</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>भरोसा करें</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>सर्वर तक नहीं पहुंचा जा सका। पता जांचें और देखें कि सर्वर चालू है।</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>क्लाउड खाते</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>पहले कोई दूसरा क्लाउड खाता कनेक्ट करें।</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>क्लाउड पर कॉपी करें</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>डाउनलोड / एक्सपोर्ट करें</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>फ़ाइल से जुड़ी कार्रवाइयां</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>लोकल ट्रांसफ़र उपलब्ध नहीं है।</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>यह नाम पहले से इस्तेमाल में है।</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>क्लाउड तक नहीं पहुंचा जा सका। अपना कनेक्शन जांचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>इस फ़ोल्डर में कोई फ़ाइल नहीं है।</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>इस खाते के लिए कोई OneDrive नहीं मिला। इस खाते से एक बार onedrive.live.com पर साइन इन करें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>{provider} से कनेक्ट करने की सुविधा इस वर्शन में अभी उपलब्ध नहीं है।</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>अभी उपलब्ध नहीं है</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>खाता हटाएं</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>अपने डिवाइस से सीधे अपने क्लाउड स्टोरेज से कनेक्ट करें। इसमें Tandelo का कोई सर्वर शामिल नहीं होता।</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>डिवाइस पर भेजें</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>सेशन की समय-सीमा खत्म हो गई है। फिर से कनेक्ट करने के लिए सेवा का कार्ड चुनें।</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>स्टोरेज भर गया है।</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>क्लाउड ट्रांसफ़र</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>अपलोड करें</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} इस्तेमाल किया गया</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>ऐप खुला रहने पर अपने-आप</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>अपने-आप सिंक सिर्फ़ तभी होता है जब Tandelo खुला हो। प्राप्त करने वाले डिवाइसों पर अब भी मंज़ूरी ज़रूरी है।</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>पहले से चल रहा है।</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>रद्द हो गया</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>क्लिपबोर्ड शेयर करें</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>क्लाउड</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>क्लाउड फ़ोल्डर आईडी (खाली = रूट)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>पूरा हो गया</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>कॉपी की गईं</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>सिंक प्रोफ़ाइल में बदलाव करें</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>कोई सिंक प्रोफ़ाइल नहीं है</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>कोई लोकल फ़ोल्डर, NAS, क्लाउड खाता या मोबाइल की फ़ोटो लाइब्रेरी चुनें।</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>विफल रहा</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>कॉपी न हुई फ़ाइलें</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>कोई फ़ाइल पढ़ी या लिखी नहीं जा सकी।</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>फ़ोल्डर पाथ (खाली = रूट)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>शुरुआती घंटा (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>लोकल फ़ोल्डर</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>चार्जर लगने का इंतज़ार है।</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Wi-Fi का इंतज़ार है।</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>दोनों फ़ोल्डर एक-दूसरे के अंदर नहीं हो सकते।</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>नया सिंक</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>नई सिंक प्रोफ़ाइल</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>तय किए गए घंटों से बाहर।</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>ज़रूरी डिवाइस आस-पास नहीं है।</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>सिर्फ़ अनुमति वाली फ़ोटो और वीडियो; आपकी लाइब्रेरी से कभी कुछ नहीं मिटाया जाता।</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>सिस्टम सेटिंग में फ़ोटो का ऐक्सेस दें।</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>फ़ोटो और वीडियो</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>इस फ़ोल्डर में ऐप का अपना डेटा है, इसलिए इसे सिंक नहीं किया जा सकता।</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>हाल के सिंक</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>यह सिंक प्रोफ़ाइल और इसका बदलाव इंडेक्स हटाएं? फ़ाइलें बनी रहेंगी।</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>आस-पास के ज़रूरी डिवाइस का फ़िंगरप्रिंट (वैकल्पिक)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>अभी चलाएं</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>छोड़ दिया गया</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>स्रोत</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>गंतव्य</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>दोतरफ़ा सिंक</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>आखिरी घंटा (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>स्रोत और गंतव्य के लिए अलग-अलग फ़ोल्डर और मान्य घंटे चुनें।</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>वर्शन</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>सिर्फ़ Wi-Fi पर</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>जोड़ी गई फ़ाइलें</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>किसी भी समय</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>दिन में एक बार</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>बैकअप की जगह</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>कितनी बार</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>हर घंटे</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>पिछला बैकअप</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>अभी तक कोई बैकअप नहीं</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>पहले कोई क्लाउड खाता या NAS सर्वर जोड़ें।</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>फ़ोटो</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>बैकअप लिया जा रहा है…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>पहले चुनें कि किसका बैकअप लेना है और कहां।</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>हर 6 घंटे</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>चित्र फ़ोल्डर</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Tandelo खुला रहने पर नई फ़ोटो और वीडियो कॉपी करता है। इसे बंद करने पर भी आपके बैकअप बने रहते हैं।</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>दिन का समय</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>अपने-आप बैकअप</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>हफ़्ते में एक बार</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>किसका बैकअप लेना है</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>फ़ोल्डर कॉपी करें</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>इस डिवाइस का कोई फ़ोल्डर</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>फ़ोल्डर कॉपी हो गया</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>कॉपी करने की जगह</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>कोई प्राप्त फ़ाइल नहीं है</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>सभी फ़ाइलों का ऐक्सेस दें</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>ताकि APK और दस्तावेज़ भी भेजे जा सकें। Tandelo इन्हें सिर्फ़ पढ़ता है।</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>इसे टीवी की सेटिंग में चालू करें: ऐप्लिकेशन &gt; इंस्टॉल किए गए ऐप्लिकेशन मैनेज करें &gt; Tandelo &gt; अनुमतियां।</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>यहां भेजने लायक कुछ नहीं है।</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Android का यह वर्शन दूसरे ऐप की सिर्फ़ फ़ोटो, वीडियो और संगीत दिखाता है।</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>इस टीवी पर कोई फ़ोटो, वीडियो या संगीत नहीं मिला।</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>यह फ़ोल्डर भेजें</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>टीवी स्टोरेज</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB स्टोरेज</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>सिस्टम फ़ाइल पिकर</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>चुनी गई चीज़ें इस्तेमाल करें</translation>
    </message>
</context>
</TS>
