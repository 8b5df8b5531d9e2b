-- Msg_Data: every numbered text the game prints. Each text must read well in every place
-- that prints it; the comments name those places.
DROP TABLE IF EXISTS Msg_Data;
CREATE TABLE Msg_Data (
    ID   INTEGER PRIMARY KEY,  -- 0 message number
    Text TEXT NOT NULL         -- 1
);

-- Menus shared by many screens.
INSERT INTO Msg_Data VALUES
    (1, 'Please choose one of the following options:'),
    (5, 'That is not a valid choice, Sir.');

-- New game: headings of the starting ship, laser, missile and bomb menus.
-- Message 11 is also printed after an invalid answer to
-- "Do you want to buy more cargohold compartments?", before the question is asked again.
INSERT INTO Msg_Data VALUES
    ( 3, 'Fleet Command has cleared the following ships for new pilots.  Please choose your starting ship:'),
    ( 4, 'Please choose the laser for your first laser bank:'),
    (10, 'Fleet Command has cleared the following missiles for new pilots.  Please choose your starting missile:'),
    (11, 'Only the options listed below are available.  Please choose one:');

-- Market and storage. Message 12 answers both an invalid answer to the purchase question and a
-- weapon that the ship's class cannot mount (then message 13 follows). Message 18 follows both a
-- compartment purchase of none (the purchase is then refunded) and one made from the cargohold
-- dialog (message 17 then follows and the purchase is stored again).
INSERT INTO Msg_Data VALUES
    (12, 'Request refused: that is not one of the options, or your ship''s class cannot use it.'),
    (13, 'Sending the item to your storage at this station...'),
    (16, 'All of your storage compartments at this station are in use.'),
    (17, 'Your storage has been expanded.  Trying to store your purchase again...'),
    (18, 'Compartment order closed.  A purchase that still cannot be stored will be refunded.'),
    (19, 'No cargohold space was added, so your purchase has been refunded.'),
    (20, 'Your cargohold space at this station is used up.');

-- Station departure: message 14 + station name + ".  " + message 15.
INSERT INTO Msg_Data VALUES
    (14, 'Thank you for visiting '),
    (15, 'Safe travels, pilot.');

-- Missions and declined offers (message 29 also answers a declined repair quote).
INSERT INTO Msg_Data VALUES
    (21, 'You have already undertaken a mission of this name.'),
    (29, 'Very well.  Perhaps another time.');

-- Battle: shown at the opening, at each of the player's turns and when changing target.
INSERT INTO Msg_Data VALUES
    (26, 'Tactical scan complete.  Awaiting your orders, Sir.');

-- Battle movement.
INSERT INTO Msg_Data VALUES
    (36, 'How many kilometers do you want to move, Sir?'),
    (37, 'Aye, Sir.  Moving the ship.'),
    (38, 'We cannot move that far, Sir.  Enter a distance from 0 up to the movement we have left.'),
    (39, 'Returning to battle.'),
    (40, 'We have no movement left for this maneuver, Sir.');

-- Hail reactions of a ship or planet, four of each picked at random. High affinity (26 and up):
-- 47-50 answer, 57-60 ignore; middle (-21 to 24): 67-70 answer, 77-80 ignore; low (-23 and below):
-- 87-90 answer, 97-100 ignore. An answer is followed by the request menu (message 1), an ignored
-- hail by message 2000.
INSERT INTO Msg_Data VALUES
    ( 47, 'They answer at once.  Greetings, friend of the Alliance!'),
    ( 48, 'A warm voice comes over the channel: it is good to hear from you, pilot.'),
    ( 49, 'Channel open.  They greet us like old friends.'),
    ( 50, 'A smiling face fills the viewscreen: what can we do for you, friend?'),
    ( 57, 'They are friendly, but their comm officer seems to be busy elsewhere.'),
    ( 58, 'Only a cheerful automated greeting answers; every operator is occupied.'),
    ( 59, 'Their channel is flooded with traffic and our call is lost in the queue.'),
    ( 60, 'They flash a friendly light signal, but the comm channel stays quiet.'),
    ( 67, 'A guarded voice answers: state your business.'),
    ( 68, 'They answer, coolly: we are listening.'),
    ( 69, 'The channel opens.  An officer waits for us to speak first.'),
    ( 70, 'They answer, but keep their distance: what do you want?'),
    ( 77, 'The channel opens for a moment and closes again without a word.'),
    ( 78, 'They receive our hail, but do not answer it.'),
    ( 79, 'Nothing but static on their frequency.'),
    ( 80, 'They seem to be ignoring us.'),
    ( 87, 'They answer with a sneer: speak quickly, before we open fire.'),
    ( 88, 'A hostile voice growls over the channel: what do you want, Alliance dog?'),
    ( 89, 'They answer, weapons still locked on us: you have ten seconds.'),
    ( 90, 'The channel crackles open: make it short, Alliance.'),
    ( 97, 'They refuse the hail and keep their weapons trained on us.'),
    ( 98, 'They are jamming our frequency.'),
    ( 99, 'Our hail is met with silence and a weapons lock.'),
    (100, 'They cut the channel the moment it opens.');

-- A planet's reply to the player's request, picked at random within each range: granted or refused,
-- by affinity band. A granted request for information or for enemies is followed by message 2001;
-- a granted surrender demand means the planet yields.
-- Request 1, information. High: 107-109 granted, 117-118 refused.
INSERT INTO Msg_Data VALUES
    (107, 'Of course, friend.  We are sending you our latest planetary survey.'),
    (108, 'Happy to help.  Our archive is open to you; transmitting now.'),
    (109, 'For an ally, anything.  Uploading our system charts and traffic logs.'),
    (117, 'We are sorry, friend, but that information is restricted even for allies.'),
    (118, 'Our archive is down for maintenance, friend.  Please ask again another time.');

-- Request 1, information. Middle: 127-128 granted, 137-139 refused.
INSERT INTO Msg_Data VALUES
    (127, 'Very well.  We will send you the public records of this system.'),
    (128, 'This much we can share: transmitting the standard navigation data.'),
    (137, 'That information is not for outsiders.'),
    (138, 'We do not share our records with ships we do not know.'),
    (139, 'Request denied.  Our council has not cleared you for that data.');

-- Request 1, information. Low: 147-148 granted, 157-159 refused.
INSERT INTO Msg_Data VALUES
    (147, 'Take your data and be gone.  Transmitting.'),
    (148, 'Fine.  Perhaps the truth about this place will scare you off.'),
    (157, 'You will get nothing from us but weapons fire.'),
    (158, 'Information?  From us?  Leave our space.'),
    (159, 'Our answer is no, and our guns are warming up.');

-- Request 2, enemies in the area. High: 167-169 granted, 177-178 refused.
INSERT INTO Msg_Data VALUES
    (167, 'We are sending you our latest sensor sweep of the area, friend.'),
    (168, 'Good question.  Our patrols are forwarding every contact they have.'),
    (169, 'Stay sharp, friend: here is every hostile contact on our scopes.'),
    (177, 'Our long-range sensors are blind right now, friend.  We cannot help.'),
    (178, 'Sorry, friend, our patrol reports are sealed by order of the garrison.');

-- Request 2, enemies in the area. Middle: 187-188 granted, 197-199 refused.
INSERT INTO Msg_Data VALUES
    (187, 'We have seen some traffic.  Here is what our scanners picked up.'),
    (188, 'Very well.  Our sensor log of the last day is on its way.'),
    (197, 'Our sensor data is neither for sale nor for free.'),
    (198, 'We do not report on other ships to strangers.'),
    (199, 'Watch the skies yourself, pilot.');

-- Request 2, enemies in the area. Low: 207-208 granted, 217-219 refused.
INSERT INTO Msg_Data VALUES
    (207, 'If it gets you killed sooner, take our contact list.'),
    (208, 'There are enemies everywhere.  Here, see for yourself.'),
    (217, 'The only enemy in this area is you.'),
    (218, 'Find your own enemies; we have enough of them.'),
    (219, 'We will not help you hunt anyone.');

-- Request 3, surrender. High: 227-229 granted, 237-238 refused.
INSERT INTO Msg_Data VALUES
    (227, 'Surrender?  We would never raise a gun against a friend.  We stand down.'),
    (228, 'As you wish, friend.  Our defenses are powering down.'),
    (229, 'Understood.  This world yields; we want no quarrel with you.'),
    (237, 'That is no way to speak to friends.  We will not surrender.'),
    (238, 'You must be joking, friend.  Our answer is no.');

-- Request 3, surrender. Middle: 247-248 granted, 257-259 refused.
INSERT INTO Msg_Data VALUES
    (247, 'We cannot win this fight.  We surrender.'),
    (248, 'Very well.  Lower your weapons; we yield the planet.'),
    (257, 'We do not surrender to bullies.'),
    (258, 'Come and take it, if you can.'),
    (259, 'Your demand is rejected.');

-- Request 3, surrender. Low: 267-268 granted, 277-279 refused.
INSERT INTO Msg_Data VALUES
    (267, 'Curse you... we have no choice.  We surrender.'),
    (268, 'Our garrison is spent.  The planet is yours, for now.'),
    (277, 'Never!  All batteries, open fire!'),
    (278, 'We will see you burn first.'),
    (279, 'This world will never bow to the Earth Alliance.');

-- Request 4, trade. High: 287-289 granted, 297-298 refused.
INSERT INTO Msg_Data VALUES
    (287, 'Always glad to trade with friends.  Our merchants will contact you.'),
    (288, 'Send us your manifest, friend; we will find something you need.'),
    (289, 'Our trade lanes are open to you.  Welcome.'),
    (297, 'Our markets are closed under wartime rules, friend.  Sorry.'),
    (298, 'We have nothing to spare right now, friend.');

-- Request 4, trade. Middle: 307-308 granted, 317-319 refused.
INSERT INTO Msg_Data VALUES
    (307, 'We can do business.  Bring your goods to our station.'),
    (308, 'Trade is possible, at the usual tariffs.'),
    (317, 'We do not trade with ships we do not know.'),
    (318, 'Our merchants are not interested.'),
    (319, 'No trade today.  Move along.');

-- Request 4, trade. Low: 327-328 granted, 337-339 refused.
INSERT INTO Msg_Data VALUES
    (327, 'Pay triple and we might sell you something.'),
    (328, 'Your money is as good as anyone''s.  Barely.'),
    (337, 'We would rather burn our goods than sell them to you.'),
    (338, 'Trade?  With the Alliance?  Never.'),
    (339, 'Our only export for you is plasma fire.');

-- Request 5, nothing: always granted, the planet signs off. High 347-351, middle 367-371,
-- low 397-401.
INSERT INTO Msg_Data VALUES
    (347, 'Safe travels, friend.'),
    (348, 'Come back any time.  You are always welcome here.'),
    (349, 'Fair winds among the stars, friend.'),
    (350, 'Good hunting out there.'),
    (351, 'Our doors are always open to you.'),
    (367, 'Then stop wasting our time.'),
    (368, 'Understood.  Channel closed.'),
    (369, 'As you like.  Keep your distance.'),
    (370, 'Very well.  We will be watching you.'),
    (371, 'Noted.  Do not linger in our space.'),
    (397, 'Then leave while you still can.'),
    (398, 'Get out of our sky.'),
    (399, 'Next time we shoot first.'),
    (400, 'Coward.  Run back to your Alliance.'),
    (401, 'Channel closed.  Our weapons remain armed.');

-- Talks during battle. 1000 heads a ransom demand; 2000 follows a hail that was not answered;
-- 2001 follows a granted request for information or enemies, a request for trade, and a visit
-- to the station bar; 2002 is an incoming hail (and the heading of its menu); 2005 heads the
-- enemy's terms; 2006 heads an enemy's offer to surrender.
INSERT INTO Msg_Data VALUES
    (1000, 'The enemy demands a ransom for your life and your ship.'),
    (2000, 'There is no response to our hail, Sir.'),
    (2001, 'There is nothing more on offer here right now.'),
    (2002, 'Sir, we are being hailed!'),
    (2005, 'They offer terms: stand down and submit to their demands, and your crew will be spared.'),
    (2006, 'The transmission is weak and broken, but it sounds as if they are offering their surrender.');

-- Repair docks and mission evaluation. Message 2013 is printed when the repair docks find
-- too few resources (no repair is made); a fulfilled Mining mission has message 2020.
INSERT INTO Msg_Data VALUES
    (2009, 'Welcome to the repair docks.  Our crews can restore your armor and hull to full strength.'),
    (2010, 'Your armor is not damaged.'),
    (2011, 'Your hull is not damaged.'),
    (2012, 'Your armor and hull are not both damaged.'),
    (2013, 'You do not carry enough resources to pay for these repairs.'),
    (2014, 'You do not carry enough of the required ore to fulfil this contract.'),
    (2015, 'Bounty confirmed.  The reward has been transferred to you.'),
    (2016, 'There is no confirmed kill for this bounty yet.');

-- The middle of the station price notice:
--   "Please note that due to " + message 2019 + "our prices have been changed.  The current sales rate is X%."
-- so it names a reason and ends in ", ". And a successful Mining evaluation.
INSERT INTO Msg_Data VALUES
    (2019, 'the supply shortages along the frontier lanes, '),
    (2020, 'Contract fulfilled: the ore has been weighed and unloaded.  Your payment follows.');

-- Title menu: continuing a saved game.
INSERT INTO Msg_Data VALUES
    (2017, 'No saved pilot was found.  Please start a new game.'),
    (2018, 'The saved game could not be opened or read.');
